/*
 * Runs the driver program as a child process and talks to it in lines: a command goes in, one line
 * of JSON comes back. Ask sends and parses, and Do also expects success, so the tests read as
 * scripts of commands. They cover a merge, faulty commands, popups and drawing to a file.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "platform/render/Bitmap.h"
#include "support/ChildProcess.h"
#include "support/Fixtures.h"
#include "support/TempFolder.h"

namespace volleyn {
namespace {

using nlohmann::json;

class DriverProtocol : public testing::Test {
protected:
    json Ask(const std::string& line) {
        driver.WriteLine(line);
        // Value() throws if the process has ended without an answer, which fails the test.
        return json::parse(driver.ReadLine().value());
    }

    json Do(const std::string& line) {
        const json answer = Ask(line);
        EXPECT_EQ(answer["ok"], true) << line << ": " << answer;
        return answer;
    }

    // The folder must be declared before the driver: the driver's command line uses its path, and
    // members are destroyed in reverse order, so the folder outlasts the process object.
    TempFolder folder;
    ChildProcess driver{CommandFor("volleyn-drive", {"--data-dir", folder.Path(), "--scene", "MyScene"})};
};

TEST_F(DriverProtocol, PlaysAMergeAndReportsIt) {
    Do("seconds 1");
    // The braces make an array with one element, so this also says that no other panel is open.
    EXPECT_EQ(Do("state")["panels"], json{"helpPanel"});
    for (const char* line : {"click helpPanel/okBtn", "seconds 1", "clear", "events"}) Do(line);

    const int level = Do("state")["waiting"]["level"];
    // The placed box has the level of the waiting one, so launching that into it leaves a single
    // box one level higher.
    Do(fmt::format("place {} 0 0.6 2", level));
    Do("launch 0 -1");
    Do("seconds 3");

    const json state = Do("state"), events = Do("events");
    ASSERT_EQ(state["boxes"].size(), 1u);
    EXPECT_EQ(state["boxes"][0]["level"], level + 1);
    EXPECT_EQ(Do("get cur_score")["value"], state["score"]);
    EXPECT_THAT(events["sounds"].get<std::vector<std::string>>(), testing::IsSupersetOf({"shoot", "hit01"}));
    EXPECT_EQ(events["vibrations"], json{100});
    EXPECT_EQ(events["errors"], json::array());
}

TEST_F(DriverProtocol, AnswersAMistakeAndGoesOn) {
    Do("seconds 1");
    // The list mixes unknown commands, missing or malformed arguments and targets that cannot be
    // used. settingBtn is among them because the help panel is still open.
    for (const char* line : {"dance", "frames", "frames many", "set key colour red", "click settingBtn",
                             "click nothing", "place 0 0 1 0", "profile 0", "open nothing"}) {
        const json answer = Ask(line);
        EXPECT_TRUE(answer["ok"] == false && answer["error"].is_string()) << line;
    }
    // Both spaces must survive, so the value is the rest of the line and not a list of words.
    Do("set greeting text good  morning");
    EXPECT_EQ(Do("get greeting")["value"], "good  morning");
    // An unknown name is no mistake for get: the answer is ok, with a null value.
    EXPECT_EQ(Do("get nothing")["value"], nullptr);
}

TEST_F(DriverProtocol, OpensThePopupsThatTheGameNeverOpens) {
    Do("seconds 1");
    Do("click helpPanel/okBtn");
    const std::pair<const char*, const char*> popups[] = {{"gift", "getCashPanel"},
                                                          {"roll", "getCashPanel"},
                                                          {"language", "languagePanel"},
                                                          {"noNetwork", "netErrorPopup"}};
    for (const auto& [name, panel] : popups) {
        Do(fmt::format("open {}", name));
        Do("seconds 0.5");
        EXPECT_EQ(Do("state")["panels"], json{panel}) << name;
        // Closed before the next one opens, or the list of panels would hold two.
        Do(fmt::format("click {}/closeBtn", panel));
    }
    EXPECT_EQ(Do("events")["errors"], json::array());
}

TEST_F(DriverProtocol, DrawsWithoutADisplay) {
    const auto file = folder.Path() / "shot.png";
    Do("shot " + file.string());
    EXPECT_EQ(Bitmap::Decode(ReadFile(file).value()).value().Size(), IVec2(540, 960));
    EXPECT_GT(Do("profile 2 draw")["drawCalls"], 0);
}

}  // namespace
}  // namespace volleyn
