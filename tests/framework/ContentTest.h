#pragma once

#include "core/crypto/Cipher.h"
#include "loopback/LoopbackServer.h"
#include "platform/host/Process.h"
#include "platform/storage/Files.h"
#include "support/AppTest.h"
#include "support/Fixtures.h"

namespace volleyn {

/// A game whose configuration server is on loopback, and the packer to make bundles for it.
struct ContentTest : AppTest {
    static constexpr char kApi[] = "/api/v1/configurations";

    ContentTest() { Overlay("settings.json", fmt::format(R"({{"configServer": "{}"}})", server.Url())); }

    /// The bytes of a bundle whose assets each hold their own name.
    static Bytes Pack(const std::string& name, std::initializer_list<const char*> assets) {
        const TempFolder work;
        for (const char* asset : assets) WriteFileAtomically(work.Path() / "in" / asset, asset);
        const auto output = RunProcess(CommandFor("volleyn-pack", {name, work.Path() / "in", work.Path() / "out"}));
        EXPECT_EQ(output.error, "");
        return ReadFile(work.Path() / "out").value();
    }

    LoopbackServer server;
};

}  // namespace volleyn
