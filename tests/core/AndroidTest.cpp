/*
 * Tests the calls into the phone's host against a scripted host, which gives prepared answers and
 * records the requests. Phone sets the platform to Android, while the Desktop test keeps the
 * settings of AppTest and checks what remains usable without a host.
 */
#include "core/android/AppUtils.h"
#include "core/android/VantrelUtil.h"
#include "support/AppTest.h"

namespace volleyn {
namespace {

using namespace testing;
using Request = ScriptedHost::Request;

struct Phone : AppTest {
    Phone() { host->device.platform = PlatformKind::Android; }

    const HostObject activity = Host::Activity();
};

// One refusal is remembered: the answer scripted afterwards has no effect until Restart. In
// between, the density is 2 without any scripted answer for it.
TEST_F(Phone, AHostThatFailsOnceIsAbsentForTheRun) {
    host->device.dpi = 480;
    host->Refuse("isHost");
    EXPECT_FALSE(AppUtils::HasHost());
    host->Answer("isHost", true);
    EXPECT_EQ(AppUtils::GetScreenDensity(), 2);
    Restart();
    EXPECT_TRUE(AppUtils::HasHost());
}

// An answer of 0 counts as not yet known, so the next call asks again. Then 3 is kept, and the
// later 4 is not taken over.
TEST_F(Phone, TheDensityIsAskedUntilItIsKnown) {
    for (const auto& [answer, density] : {std::pair{0.0f, 0.0f}, {3.0f, 3.0f}, {4.0f, 3.0f}}) {
        host->Answer("getScreenDensity", answer);
        EXPECT_EQ(AppUtils::GetScreenDensity(), density);
    }
}

// Upload103 swaps its last two arguments on the way, and the message with a text goes to a method
// of another name. The exact list also proves the order of the toast calls and that each e-mail
// line, the last one too, ends with a line break.
TEST_F(Phone, CallsCarryTheirArgumentsInThePhonesOrder) {
    host->Answer("getInstance", HostObject{"uploader"});
    host->Answer("LENGTH_SHORT", 0);
    host->Answer("makeText", HostObject{"toast"});
    AppUtils::Upload103("code", "object", "entrance", 7);
    AppUtils::PostHostMessage(1, 2, 3, 40);
    AppUtils::PostHostMessage(1, 2, 3, "extra", 40);
    AppUtils::ShowToast("hello");
    VantrelUtil::sendEmailWithCommonInfo("to", "subject", {"a", "b"});
    EXPECT_THAT(
        host->requests,
        ElementsAre(Request{"com.base.statistics.StatisticsUploader", "getInstance", {activity}},
                    Request{"uploader", "upload103Statistics", {"code", "object", 7, "entrance"}},
                    Request{activity.name, "PostHostMessage", {1, 2, 3, std::int64_t{40}}},
                    Request{activity.name, "PostMessage", {1, 2, 3, "extra", std::int64_t{40}}},
                    Request{"android.widget.Toast", "LENGTH_SHORT", {}},
                    Request{"android.widget.Toast", "makeText", {activity, "hello", 0}}, Request{"toast", "show", {}},
                    Request{"com.vantrel.util.Util", "sendEmailWithCommonInfo", {"to", "subject", "a\nb\n"}}));
}

using Desktop = AppTest;

TEST_F(Desktop, HasAScreenAndTakesVibrationsButHasNoHost) {
    VantrelUtil::Vibrator(100);
    EXPECT_EQ(VantrelUtil::GetScreenSize(), Screen::kDefaultSize);
    EXPECT_FALSE(AppUtils::HasHost());
    EXPECT_THROW(AppUtils::GetDeviceID(), HostError);
}

}  // namespace
}  // namespace volleyn
