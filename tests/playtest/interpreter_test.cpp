/*
 * Feeds commands to the playtest interpreter and checks its answers, its conditions and what a
 * restart leaves behind. Whole scripts go through converse as text, while single lines go straight
 * to execute, where a refusal shows as an exception. The lines given to one session build on each
 * other.
 */
#include "playtest/interpreter.h"

#include <gmock/gmock.h>

#include <sstream>

namespace qx::playtest {
namespace {

// A new session for each call, so that the same script can be run twice from the same start.
std::pair<bool, std::string> talk(const std::string& script, OnError on_error) {
    Session session;
    std::istringstream commands(script);
    std::ostringstream answers;
    const bool finished = converse(session, commands, answers, on_error);
    return {finished, answers.str()};
}

TEST(Playtest, AnswersEachCommandAndAScriptStopsAtItsFirstError) {
    const std::string script = "# a comment\n\nroom\r\nexpect count cop > 0\ncount cop\n";
    EXPECT_THAT(talk(script, OnError::stop), testing::Pair(false, R"({"ok":true,"value":"rm_scaler"}
{"ok":false,"error":"line 4: expected count cop > 0, but found 0"}
)"));
    // With go_on the failed check no longer ends the script, so the last count is answered too.
    EXPECT_THAT(talk(script, OnError::go_on), testing::Pair(true, testing::EndsWith("{\"ok\":true,\"value\":0}\n")));
}

TEST(Playtest, ChecksHoldOrFailAsTheyShould) {
    Session session;
    for (const char* line : {"arena", "set global.credits 2.5", "set global.pause true", "look 500 400 0.5"}) {
        execute(session, line);
    }
    EXPECT_EQ(session.game().camera.view(), Box::around({500, 400}, {480, 270}));
    for (const char* holds : {"room == \"rm_arena\"", "room != rm_title", "get global.credits >= 2.5",
                              "get global.pause == true", "get global.zoom_level < 0.6", "rooms has rm_camp"}) {
        // A condition that holds at once gives 0; one that does not would throw, as the await
        // among the failures below does.
        EXPECT_EQ(execute(session, std::string("await 0 ") + holds), 0) << holds;
    }
    // Some of these are well formed but false: credits are exactly 2.5, so the strict comparison
    // fails. Others name something unknown or are malformed, such as the single equals sign, which
    // is refused although the room is right.
    for (const char* fails :
         {"expect get global.credits > 2.5", "expect get global.pause == false", "expect rooms lacks rm_camp",
          "await 3 get cop.x > 0", "expect room = rm_arena", "expect run 1 == 1", "count nobody", "get global.nothing",
          "set cop.nothing 1", "set global.spawn 0.5", "set global.version 4", "destroy @999999", "create allunits 1 1",
          "room rm_nowhere", "run -1", "run 1 2", "tap 5", "key Nokey", "dance"}) {
        EXPECT_THROW(execute(session, fails), std::runtime_error) << fails;
    }
}

TEST(Playtest, SavesOutliveARestartAndTheGameDoesNot) {
    Session session;
    execute(session, "arena");
    ASSERT_TRUE(session.host().files().write("kept", "bytes"));
    execute(session, "restart");
    EXPECT_EQ(execute(session, "room"), "rm_scaler");
    EXPECT_EQ(session.host().files().read("kept"), "bytes");
}

}  // namespace
}  // namespace qx::playtest
