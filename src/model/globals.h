#pragma once

#include <memory>
#include <string>

#include "model/kinds.h"
#include "runtime/assets.h"
#include "runtime/geometry.h"
#include "runtime/numbers.h"

namespace qx {

class PathGrid;

/// The values of `showgui`.
namespace hud_page {
inline constexpr int closed = 0;
inline constexpr int units = 1;
inline constexpr int build = 2;
inline constexpr int unit_settings = 3;
}  // namespace hud_page

/// Where the HUD's buttons stand, in GUI pixels. Columns are fixed; rows hang from the bottom of the view port.
struct Anchors {
    static constexpr Vec2 full_hd{1920, 1080};

    /// Columns, tabs and tooltip lines by number, from 1.
    static constexpr double item_x(int column) { return 405 + 165 * (column - 1); }
    static constexpr double tab_x(int tab) { return 400 + 200 * (tab - 1); }
    constexpr double tooltip_y(int line) const { return port.y - 680 + 20 * (line - 1); }

    Vec2 port = full_hd;  ///< as it was when the map started; all else follows from it

    double x1 = item_x(1), x2 = item_x(2), x3 = item_x(3), x4 = item_x(4), x5 = item_x(5);
    double x6 = item_x(6), x7 = item_x(7), x8 = item_x(8), x9 = item_x(9);
    double y2 = port.y - 108;

    double tabx1 = tab_x(1), tabx2 = tab_x(2), tabx3 = tab_x(3), tabx4 = tab_x(4), tabx5 = tab_x(5);
    double tabx6 = tab_x(6), tabx7 = tab_x(7), tabx8 = tab_x(8), tabx9 = tab_x(9);
    double taby1 = port.y - 260;

    double farleftx1 = 95, farleftx2 = 215;
    double farlefty1 = port.y - 310, farlefty2 = port.y - 195, farlefty3 = port.y - 80;
    double farrightx1 = 1710, farrightx2 = 1825;
    double thriverightx1 = port.x - 253, thriverightx2 = port.x - 154, thriverighty1 = port.y - 70;

    double tooltipsx = port.x - 380, tooltipsy = port.y - 580;  ///< the panel
    double tooltipx = port.x - 600;                             ///< its text
    double tooltipy1 = tooltip_y(1), tooltipy2 = tooltip_y(2), tooltipy3 = tooltip_y(3);
    double tooltipy4 = tooltip_y(4), tooltipy5 = tooltip_y(5), tooltipy6 = tooltip_y(6);
    double tooltipy7 = tooltip_y(7), tooltipy8 = tooltip_y(8), tooltipy9 = tooltip_y(9);
};

/// What every map starts afresh.
struct MapGlobals : Anchors {
    // Frame and pause
    double delta_factor = 1;  ///< the last frame's length in sixtieths of a second
    bool pause = false;

    // Camera
    double zoom_level = 0.2;  ///< the view's size that `pinch` aims for; larger is farther out
    double zoomlevel = 1;     ///< the zoom beyond which figures lose their detail
    double zoombuild = -5;    ///< a built piece lands this far from the pointer, on both axes

    // Palettes and modes
    int spawn = 0;  ///< the armed spawn code, or 0
    int showgui = hud_page::closed;
    int showmenucategory = 0;  ///< 0 shows the top row of tabs
    int menucategory = 0;      ///< the open tab
    int category = 0;          ///< the open sub-tab
    int page = 1;
    bool Placeobject = true;  ///< a tap may place, select or order; hovered buttons suspend it
    int dragging = 0;         ///< 1 while a paint stroke or a build drag is armed
    bool spawner = false;
    bool remove = false;
    bool select_units = false;
    bool keyboard = false;  ///< a unit's name is being typed
    int areyousure = 0;     ///< 1 while the exit question shows
    bool cantusespawner = false;
    int cantusespawnertimer = 0;
    bool tooltips = true;

    // The next built piece
    int theangle = 0;
    double xscale = 0, yscale = 0;   ///< added to its base scale
    bool barricadeselected = false;  ///< a placed piece is chosen for editing

    // Selection and orders
    bool selected = false;  ///< one unit was picked by a tap, so orders aim exactly
    bool patrolmode = false;
    bool showcode = false;  ///< a hazmat is selected, so its mode buttons show
    bool loadcivilians = false;

    // World settings
    double aggrorange = 300;
    double zombiespeed = 0.2;
    double zombiehealth = 1;
    int theinfectchance = 100;  ///< in percent
    double infectrange = 0;     ///< of infection through the air
    bool infectme = false;
    bool peacemode = true;
    bool destructible = true;
    bool bodies = true;    ///< bodies despawn
    bool zombieAI = true;  ///< zombies plan paths to hidden humans
    bool repopulate = true;
    bool weather = false;
    bool performanceboost = false;
    bool hordemode = false;
    bool allowwepchange = false;
    bool penetrate = false;

    // Speeds, in pixels a frame
    double movementspeed = 0.4;
    double aimovementspeed = 0.3;
    double vehiclespeed = 1;
    double pistolspeed = 4;
    double ARspeed = 7;
    double sniperspeed = 8;
    double smgspeed = 4;
    double shotgunspeed = 3;  ///< of rockets; each map draws its own

    // Draw scales and offsets
    double bulletsizeX = 0.1, bulletsizeY = 0.1;
    double bulletsmoketrailX = 0.15, bulletsmoketrailY = 0.15;
    double selectionsizeX = 0.2, selectionsizeY = 0.2;
    double unithealthleft = -1, unithealthtop = -3, unithealthright = 0.7, unithealthbottom = -3;

    // Day and night
    double daynighttime = 0;  ///< the darkness, up to 0.96
    bool night = false;       ///< from the first step of dusk to the last of dawn
    int dayscount = 1;

    // The latest random picks
    Kind choosemilitia = kind::civilianmilitia;
    Kind choosezombie = kind::zombie;
    SoundId turnsound{};

    // Path grids, empty until the map's `grid` is created
    std::shared_ptr<PathGrid> people_grid{};
    std::shared_ptr<PathGrid> gridvehicle{};    ///< for ordered drives
    std::shared_ptr<PathGrid> gridvehicleai{};  ///< for roaming and traffic
    std::shared_ptr<PathGrid> gridairvehicle{};

    // The advert unlock
    bool allow = false;  ///< the whole palette works
    int timermin = 10;
    double timer = 0;  ///< frames left of the current minute
    int allowtank = 0, allowraidervan = 0, allowAPC = 0, turretspawn = 0;

    // Abilities in use
    bool eradicate = false, screening = false, grenadesoldier = false;
    bool rally = false, militia = false;
    bool bulletstorm = false, akimbo = false;
    bool fatshot = false, grenade = false;
    bool turret = false, mine = false;
    bool horde = false, raisedead = false;
    bool chopperbackup = false;

    // The HUD's counters
    int zombieskilled = -1;  ///< shown plus one
    int savedcivilian = 0;
    bool saved = false;  ///< the notice of a save shows

    // Debug mode
    int cheatcode = 0;  ///< how many keys of its sequence have been pressed
    bool debug = false;

    bool zoomed_out() const { return above(zoom_level, zoomlevel); }
};

/// What every visit to the title starts afresh.
struct TitleGlobals {
    std::string version = "4.1.12";
    bool thrive = false;     ///< Roduza is being played
    bool hidetitle = false;  ///< the level select covers the title's main page
    int hero = 0;            ///< 0 Jack, 1 Frank, 2 Zoey, 3 Marco
    int tutorial = 0;        ///< the tutorial's step

    // Roduza's progress
    int zombiepoints = 0;    ///< experience
    double credits = 0;      ///< material
    int side = 0;            ///< the edge from which The Park's zombies stream: 1 top, 2 bottom, 3 left, 4 right
    int tutorialthrive = 0;  ///< the step of the hints

    // The force aboard the Roduza Chinook
    int thrivecopcount = 0;
    int thrivecopshotguncount = 0;
    int thrivefirefightercount = 0;
    int thrivehazmatcount = 0;
    int thrivemediccount = 0;
    int thrivemilitarycount = 0;
    int thrivemilitaryriflecount = 0;
    int thrivemilitaryrpgcount = 0;
    int thrivemilitarysnipercount = 0;
    int thrivemilitiacount = 0;
    int thriveswatshieldcount = 0;
    int thriveswatsmgcount = 0;
    int thrivecollectorcount = 0;

    // The camp's files
    std::string filename1 = "savedgameunitsthrive1.sav";
    std::string filename2 = "savedgamevehiclesthrive1.sav";
    std::string filename3 = "savedgamebuildingsthrive1.sav";
    std::string filename4 = "savedgamevarthrive1.sav";
};

/// The state that all kinds share. What is declared here, outside the two bases, lasts for the whole run.
struct Globals : MapGlobals, TitleGlobals {
    bool mute = false;

    // The screen fit
    int screenchange = 0;  ///< 0 full screen, 1 window
    std::string filename5 = "savedgamevartitle.sav";
    double display_w = 0, display_h = 0;
    double width = 0, height = 0;  ///< of the fitted view

    // Adverts
    bool advertisements = true;
    bool testAds = false;

    // Set by the controllers of a Roduza map
    bool pausecamera = false;  ///< the camera no longer follows Frank
    int jacklevel = 0;
    bool removethrive = false;
    int damage = 0;

    void reset_for_map(Vec2 view_port) { static_cast<MapGlobals&>(*this) = MapGlobals{{.port = view_port}}; }
    void reset_for_title() { static_cast<TitleGlobals&>(*this) = TitleGlobals{}; }
};

}  // namespace qx
