/*
 * Lets text in a script reach a field of Globals at run time, by pairing the field's spelling with
 * a pointer to that member. A macro makes both halves of an entry from one token, so the two
 * cannot drift apart, and the lookup searches the finished table from front to back. What comes
 * back is a pointer to member, not a value: the caller supplies the Globals object and finds out
 * from the variant which type the field has.
 */
#include "playtest/global_names.h"

#include <algorithm>

namespace qx::playtest {
namespace {

// The variant's alternative follows from the declared type of the field. An entry for a field that
// is not a bool, int, double or std::string does not compile.
struct NamedGlobal {
    std::string_view name;
    GlobalMember member;
};

// clang-format off
#define GLOBAL(name) {#name, &Globals::name}
// GLOBAL(pause) becomes {"pause", &Globals::pause}. Renaming a field in Globals therefore breaks
// the build here until the entry follows, and the name that scripts must write changes with it. A
// field that is not listed cannot be found, whatever its type. The order of the entries does not
// matter, as names are matched whole.
constexpr NamedGlobal named_globals[] = {
    GLOBAL(x1), GLOBAL(x2), GLOBAL(x3), GLOBAL(x4), GLOBAL(x5), GLOBAL(x6), GLOBAL(x7), GLOBAL(x8), GLOBAL(x9),
    GLOBAL(y2), GLOBAL(tabx1), GLOBAL(tabx2), GLOBAL(tabx3), GLOBAL(tabx4), GLOBAL(tabx5), GLOBAL(tabx6), GLOBAL(tabx7),
    GLOBAL(tabx8), GLOBAL(tabx9), GLOBAL(taby1), GLOBAL(farleftx1), GLOBAL(farleftx2), GLOBAL(farlefty1),
    GLOBAL(farlefty2), GLOBAL(farlefty3), GLOBAL(farrightx1), GLOBAL(farrightx2), GLOBAL(thriverightx1),
    GLOBAL(thriverightx2), GLOBAL(thriverighty1), GLOBAL(tooltipsx), GLOBAL(tooltipsy), GLOBAL(tooltipx),
    GLOBAL(tooltipy1), GLOBAL(tooltipy2), GLOBAL(tooltipy3), GLOBAL(tooltipy4), GLOBAL(tooltipy5), GLOBAL(tooltipy6),
    GLOBAL(tooltipy7), GLOBAL(tooltipy8), GLOBAL(tooltipy9), GLOBAL(delta_factor), GLOBAL(pause), GLOBAL(zoom_level),
    GLOBAL(zoomlevel), GLOBAL(zoombuild), GLOBAL(spawn), GLOBAL(showgui), GLOBAL(showmenucategory),
    GLOBAL(menucategory), GLOBAL(category), GLOBAL(page), GLOBAL(Placeobject), GLOBAL(dragging), GLOBAL(spawner),
    GLOBAL(remove), GLOBAL(select_units), GLOBAL(keyboard), GLOBAL(areyousure), GLOBAL(cantusespawner),
    GLOBAL(cantusespawnertimer), GLOBAL(tooltips), GLOBAL(theangle), GLOBAL(xscale), GLOBAL(yscale),
    GLOBAL(barricadeselected), GLOBAL(selected), GLOBAL(patrolmode),
    GLOBAL(showcode), GLOBAL(loadcivilians), GLOBAL(aggrorange), GLOBAL(zombiespeed), GLOBAL(zombiehealth),
    GLOBAL(theinfectchance), GLOBAL(infectrange), GLOBAL(infectme), GLOBAL(peacemode), GLOBAL(destructible),
    GLOBAL(bodies), GLOBAL(zombieAI), GLOBAL(repopulate), GLOBAL(weather), GLOBAL(performanceboost), GLOBAL(hordemode),
    GLOBAL(allowwepchange), GLOBAL(penetrate), GLOBAL(movementspeed), GLOBAL(aimovementspeed), GLOBAL(vehiclespeed),
    GLOBAL(pistolspeed), GLOBAL(ARspeed), GLOBAL(sniperspeed), GLOBAL(smgspeed), GLOBAL(shotgunspeed),
    GLOBAL(bulletsizeX), GLOBAL(bulletsizeY), GLOBAL(bulletsmoketrailX), GLOBAL(bulletsmoketrailY),
    GLOBAL(selectionsizeX), GLOBAL(selectionsizeY), GLOBAL(unithealthleft), GLOBAL(unithealthtop),
    GLOBAL(unithealthright), GLOBAL(unithealthbottom), GLOBAL(daynighttime), GLOBAL(night), GLOBAL(dayscount),
    GLOBAL(allow), GLOBAL(timermin), GLOBAL(timer), GLOBAL(allowtank), GLOBAL(allowraidervan), GLOBAL(allowAPC),
    GLOBAL(turretspawn), GLOBAL(eradicate), GLOBAL(screening), GLOBAL(grenadesoldier), GLOBAL(rally), GLOBAL(militia),
    GLOBAL(bulletstorm), GLOBAL(akimbo), GLOBAL(fatshot), GLOBAL(grenade), GLOBAL(turret), GLOBAL(mine), GLOBAL(horde),
    GLOBAL(raisedead), GLOBAL(chopperbackup), GLOBAL(zombieskilled), GLOBAL(savedcivilian), GLOBAL(saved),
    GLOBAL(cheatcode), GLOBAL(debug), GLOBAL(version), GLOBAL(thrive), GLOBAL(hidetitle), GLOBAL(mute), GLOBAL(hero),
    GLOBAL(tutorial), GLOBAL(zombiepoints), GLOBAL(credits), GLOBAL(side), GLOBAL(tutorialthrive),
    GLOBAL(thrivecopcount), GLOBAL(thrivecopshotguncount), GLOBAL(thrivefirefightercount), GLOBAL(thrivehazmatcount),
    GLOBAL(thrivemediccount), GLOBAL(thrivemilitarycount), GLOBAL(thrivemilitaryriflecount),
    GLOBAL(thrivemilitaryrpgcount), GLOBAL(thrivemilitarysnipercount), GLOBAL(thrivemilitiacount),
    GLOBAL(thriveswatshieldcount), GLOBAL(thriveswatsmgcount), GLOBAL(thrivecollectorcount), GLOBAL(filename1),
    GLOBAL(filename2), GLOBAL(filename3), GLOBAL(filename4), GLOBAL(screenchange), GLOBAL(filename5), GLOBAL(display_w),
    GLOBAL(display_h), GLOBAL(width), GLOBAL(height), GLOBAL(advertisements), GLOBAL(testAds), GLOBAL(pausecamera),
    GLOBAL(jacklevel), GLOBAL(removethrive), GLOBAL(damage),
};
#undef GLOBAL
// clang-format on

}  // namespace

// The match is exact and respects case: "zombieAI" is found and "zombieai" is not, while
// "zoom_level" and "zoomlevel" are two different globals.
std::optional<GlobalMember> find_global(std::string_view name) {
    // The projection makes find compare the name of an entry, by its characters, and yields a
    // pointer to the whole entry.
    const auto* found = std::ranges::find(named_globals, name, &NamedGlobal::name);
    // A miss, an empty name included, gives the position past the last entry, which must not be
    // dereferenced.
    if (found == std::end(named_globals)) return std::nullopt;
    return found->member;
}

}  // namespace qx::playtest
