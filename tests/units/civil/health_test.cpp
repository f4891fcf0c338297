/*
 * Exercises what takes health from civilians, militia and police or gives it back, and whether the
 * fallen rise again. Each case builds its own Stage, so no switch or instance carries over from
 * the one before. The global switches and the victim's fields are set first, the biter, medic or
 * projectile is created or placed, and frames are run before the record is read or instances are
 * counted by kind. Infection and turnintozombie are the two fields that link the tests: bites set
 * the first, shots clear the second, and both bear on who rises.
 */
#include "model/snowball_record.h"
#include "model/sprites.h"
#include "units/civil/stage.h"

namespace qx {
namespace {

// The gap of 20 keeps the medic close without overlapping the patient. Passing false for treating
// leaves healingactivate off, which lets a test tell curing an infection apart from restoring
// health.
HumanRecord& medic_beside(Stage& stage, const Instance& patient, bool treating = true) {
    auto& medic = stage.beside<HumanRecord>(patient, kind::medic, 20);
    medic.healingactivate = treating;
    return medic;
}

TEST(Bite, CostsHealthByKindZoomAndPause) {
    struct Case {
        Kind victim;
        double zoom;
        bool screened;
        bool paused;
        double loss;
    };
    // Zoom and pause act differently by kind. At zoom 1 a cop loses 1.5 and at 1.05 he loses 5,
    // but in pause he loses nothing, while a civilian still loses his 1 or 5. The
    // attackinfectedcivilian marker spares the cop and the civilian, yet civilianmilitia3 loses 3
    // under it.
    for (const Case& each : {Case{kind::cop, 1, false, false, 1.5},
                             {kind::cop, 1.05, false, false, 5},
                             {kind::cop, 1, true, false, 0},
                             {kind::cop, 1, false, true, 0},
                             {kind::civilianmilitia3, 1, true, false, 3},  // the marker bites too
                             {kind::civilian, 1, false, false, 1},
                             {kind::civilian, 1, true, false, 0},
                             {kind::civilian, 1.05, false, false, 5},
                             {kind::civilian, 1, false, true, 1},
                             {kind::civilian, 1.05, false, true, 5}}) {
        Stage stage;
        stage.global.zoom_level = each.zoom;
        stage.global.pause = each.paused;
        auto& victim = stage.human(each.victim);
        const double before = victim.human_hp;
        stage.create(kind::zombie);
        if (each.screened) stage.create(kind::attackinfectedcivilian);
        stage.run();
        // Exact comparison of doubles holds here because the losses, such as 1.5 and 5, have exact
        // binary forms.
        EXPECT_EQ(before - victim.human_hp, each.loss) << name_of(each.victim) << " at " << each.zoom;
        // Infection goes with lost health in every row, so a bite that costs nothing must not
        // infect either.
        EXPECT_EQ(victim.infected, each.loss > 0);
    }
}

TEST(Bite, InPauseACivilianIsBittenButHisCountdownWaits) {
    for (const Kind who : {kind::civilian, kind::civilianstandstill}) {
        Stage stage;
        stage.global.pause = true;
        auto& civilian = stage.human(who);
        stage.beside(civilian, kind::zombie, -1);
        stage.run(10);
        // Ten frames at 1 point each take a civilian from 100 to 90, so the bite is repeated on
        // every frame of contact even in pause.
        EXPECT_EQ(civilian.human_hp, 90) << name_of(who);
        // The biter has to go first, so that a zombie seen afterwards could only be the civilian
        // himself turning. The result of -1 says that none appeared within 7300 frames.
        stage.game.world.destroy_all(kind::zombie);
        EXPECT_EQ(stage.frames_to_next(kind::zombie, 7300), -1) << name_of(who);
    }
}

TEST(Bite, TheBittenShowItDripAndTurnUnlessAMedicComes) {
    for (const bool cured : {false, true}) {
        Stage stage;
        auto& cop = stage.human(kind::cop);
        Instance& zombie = stage.create(kind::zombie);
        stage.run(50);
        EXPECT_EQ(stage.count(kind::humanblood1), 1);
        // With the zombie gone, the zombieblood1 and the infected sprite checked next come from
        // the infection and not from further bites.
        zombie.destroy();
        stage.run(100);
        EXPECT_TRUE(stage.draws(spr_copinfected));
        EXPECT_EQ(stage.count(kind::zombieblood1), 1);

        // The uncured cop still becomes a zombiecop with this flag cleared, so the flag does not
        // hold back the infection's own countdown.
        cop.turnintozombie = false;
        // This medic has healingactivate off and must cure all the same: curing does not wait for
        // the healing switch.
        if (cured) medic_beside(stage, cop, false);
        stage.run(10000);
        EXPECT_EQ(stage.count(kind::zombiecop), cured ? 0 : 1);
        EXPECT_EQ(stage.count(kind::cop), cured ? 1 : 0);
    }
}

TEST(Bite, AUnitHeldByAZombieFallsAndRisesAsItsOwnKind) {
    for (const auto& [victim, risen] : {std::pair{kind::cop, kind::zombiecop},
                                        {kind::copshotgun, kind::zombiecop},
                                        {kind::civilianmilitia1, kind::zombie1},
                                        {kind::civilianmilitia5, kind::zombie5}}) {
        Stage stage;
        stage.global.zoom_level = 1;
        stage.human(victim);
        stage.create(kind::zombietank);
        // The rise must fall between frame 100 and frame 170. A victim who does not rise gives -1,
        // which fails the same comparison, so one check covers both too early and not at all.
        EXPECT_GT(stage.frames_to_next(risen, 170), 99) << name_of(victim);
        EXPECT_EQ(stage.count(kind::humanPC), 0);
    }
}

TEST(Bite, OnlyTheFirstMilitiaRisesWhenBittenAfterBeingShot) {
    for (const auto& [victim, zombies] : {std::pair{kind::civilianmilitia, 2}, {kind::civilianmilitia2, 1}}) {
        Stage stage;
        // Stands in for an earlier shot, since a hit clears the same flag.
        stage.human(victim).turnintozombie = false;
        stage.create(kind::zombietank);
        stage.run(170);
        EXPECT_EQ(stage.count(kind::humanPC), 0);
        // The tank counts as a zombie too, so 1 means that the victim stayed down and 2 that he
        // rose beside it.
        EXPECT_EQ(stage.count(kind::zombie), zombies);
    }
}

TEST(Medic, HealsUpToEachKindsCap) {
    struct Case {
        Kind patient;
        double from;
        double to;
    };
    // A cop healed from 195 ends at 201, one above the 200 he starts with, so the expected value
    // is not a round cap. One who already has 300 keeps it: healing stops adding but takes nothing
    // away.
    for (const Case& each : {Case{kind::cop, 195, 201}, {kind::cop, 300, 300}, {kind::civilianmilitia, 145, 150}}) {
        Stage stage;
        auto& patient = stage.human(each.patient);
        patient.human_hp = each.from;
        medic_beside(stage, patient);
        stage.run(300);
        EXPECT_EQ(patient.human_hp, each.to);
    }
}

TEST(Hits, FriendlyFireHurtsOnlyUnderScreeningOrEradicate) {
    struct Case {
        Kind victim;
        Kind projectile;
        bool infected;
        bool screening;
        bool eradicate;
        int hits;
    };
    // Two separate rules can hit a civilian: screening if he is infected, and eradicate whether he
    // is or not. With both on, a single pistolcop hits him twice, hence 2. Police ignore the
    // MGbullet even then but not the flame, and civilianmilitia4 ignores the pistolcop but not the
    // MGbullet.
    for (const Case& each : {Case{kind::civilian, kind::pistolcop, true, false, false, 0},
                             {kind::civilian, kind::pistolcop, false, true, false, 0},
                             {kind::civilian, kind::pistolcop, true, true, false, 1},
                             {kind::civilian, kind::pistolcop, false, false, true, 1},
                             {kind::civilian, kind::pistolcop, true, true, true, 2},
                             {kind::cop, kind::MGbullet, true, true, true, 0},
                             {kind::cop, kind::flame, false, false, true, 1},
                             {kind::civilianmilitia4, kind::pistolcop, false, false, true, 0},
                             {kind::civilianmilitia4, kind::MGbullet, false, false, true, 1}}) {
        SCOPED_TRACE(testing::Message() << name_of(each.victim) << " by " << name_of(each.projectile));
        Stage stage;
        stage.global.screening = each.screening;
        stage.global.eradicate = each.eradicate;
        auto& victim = stage.human(each.victim);
        // Set directly instead of by a bite, so that no zombie is present to draw blood or take
        // health.
        victim.infected = each.infected;
        stage.create(each.projectile);
        stage.run();
        // Each hit leaves one humanblood1, which makes the blood a count of hits.
        EXPECT_EQ(stage.count(kind::humanblood1), each.hits);
        EXPECT_EQ(victim.turnintozombie, each.hits == 0);
        // The condition groups as (no hits or a flame) ? 1 : 0. A bullet is used up by its hit,
        // while a flame stays after burning someone.
        EXPECT_EQ(stage.count(each.projectile), each.hits == 0 || each.projectile == kind::flame ? 1 : 0);
    }
}

TEST(Hits, ARaidersVictimFallsAtHisUpkeepAndStaysDown) {
    Stage stage;
    stage.human(kind::cop).human_hp = 15;
    stage.create(kind::rifleraider);
    stage.run(5);
    EXPECT_EQ(stage.count(kind::rifleraider), 1) << "it passes in peace mode";

    stage.global.peacemode = false;
    // The 5 frames in peace and these 55 make 60. The shot itself lands earlier, but the cop is
    // removed only when his upkeep comes round at frame 60.
    EXPECT_EQ(stage.run_until([&] { return stage.count(kind::cop) == 0; }, 100), 55);
    EXPECT_EQ(stage.count(kind::rifleraider), 0);
    EXPECT_EQ(stage.count(kind::zombie), 0);
}

TEST(Hits, BlastsSnowballsAndBorders) {
    Stage blast;
    blast.human(kind::cop);
    blast.create(kind::explosionnuke);
    EXPECT_EQ(blast.run_until([&] { return blast.count(kind::cop) == 0; }, 100), 40);
    EXPECT_EQ(blast.count(kind::zombie), 0);

    Stage snow;
    snow.human(kind::cop).human_hp = 5;
    snow.create<SnowballRecord>(kind::snowball).creates_zombie = true;
    snow.run();
    // Counts cannot be negative, so a sum of 0 proves that both the cop and the snowball are gone.
    EXPECT_EQ(snow.count(kind::cop) + snow.count(kind::snowball), 0);
    EXPECT_EQ(snow.count(kind::snowzombie), 1);

    Stage edge;
    auto& cop = edge.human(kind::cop);
    cop.face(180.0);
    edge.create(kind::worldborderverticalleft);
    edge.run();
    EXPECT_EQ(cop.position().x, 501);
    // The cop faced left, at 180 degrees. A horizontal part above 0.7 accepts headings within
    // about 45 degrees of right, so he must have turned back from the border without the exact
    // angle being fixed.
    EXPECT_GT(heading(cop.direction()).x, 0.7);
}

TEST(Marks, EradicateMarksPoliceAndWalkingCiviliansButNoMilitiaOrStandingCivilians) {
    for (const auto& [who, marked] : {std::pair{kind::cop, true},
                                      {kind::civilian, true},
                                      {kind::civilianmilitia, false},
                                      {kind::civilianstandstill, false}}) {
        Stage stage;
        stage.global.eradicate = true;
        // In a Stage the hazmat is inert, so an attackall that appears is not its doing.
        stage.beside(stage.human(who), kind::hazmat, 80);
        // A wait of -1 means no mark within 60 frames, and the comparison with 0 turns the wait
        // into a yes or no.
        EXPECT_EQ(stage.frames_to_next(kind::attackall, 60) > 0, marked) << name_of(who);
    }
}

}  // namespace
}  // namespace qx
