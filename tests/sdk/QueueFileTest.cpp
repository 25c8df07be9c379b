#include <csignal>

#include <sys/resource.h>

#include "platform/storage/Files.h"
#include "sdk/core/QueueFile.h"
#include "support/AppTest.h"

namespace volleyn::GameSdk {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(QueueFileParsing, OnlyWholeUnconfirmedLinesSurvive) {
    enum Fate { Survives, Dropped, Broken };
    const std::pair<std::string, Fate> kCases[] = {
        {"3>[{\"a\":\">\"}]\n", Survives},
        {"3> [{}] \r\n", Survives},
        {"3>AAECAwQFBgc=\n", Survives},
        {"3>AAECAwQFBgcICQoLDA0ODw==\n", Survives},
        {"2>[{}]\n", Dropped},
        {"x>[{}]\n", Dropped},
        {"[{}]\n", Dropped},
        {"2147483647>[{}]\n", Dropped},
        {"99999999999>[{}]\n", Dropped},
        {"\n", Dropped},
        {"3>[{\"a\":1\n", Broken},
        {"3>[{}]", Broken},
        {"3>AAECAwQFBgc=", Broken},
        {"3>AAECAwQF\n", Broken},
        {"3>AAECAwQFBg\n", Broken},
        {"3>AAEC*wQFBgc=\n", Broken},
        {"3>\n", Broken},
    };
    for (const auto& [line, fate] : kCases) {
        const Backlog backlog = Backlog::Parse(line, 2);
        EXPECT_EQ(backlog.lines.size(), fate == Survives) << line;
        EXPECT_EQ(backlog.brokenLines.size(), fate == Broken) << line;
    }
}

/// While it lives, no file can grow beyond this size.
class FullDisk {
public:
    explicit FullDisk(rlim_t size) {
        getrlimit(RLIMIT_FSIZE, &usual);
        const rlimit limit{size, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &usual);
        std::signal(SIGXFSZ, usualHandler);
    }

private:
    rlimit usual{};
    void (*usualHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

using QueueFileWriting = AppTest;

TEST_F(QueueFileWriting, AFullDiskNeitherLosesTheBacklogNorLeavesATornLineBehind) {
    const fs::path path = PersistentDataFolder() / "queue.txt";
    WriteFileAtomically(path, "1>[1]\n2>[2]\n");
    QueueFile file(path);
    {
        const FullDisk disk(3);
        EXPECT_THAT(file.Recover(1).lines, ElementsAre(QueueLine{2, "[2]"}));
    }
    EXPECT_EQ(ReadFile(path), "1>[1]\n2>[2]\n");
    file.WriteLines("3>[3]\n");
    {
        const FullDisk disk(15);
        file.WriteLines("4>[4]\n");
    }
    EXPECT_EQ(ReadFile(path), "2>[2]\n3>[3]\n4>[");
    file.WriteLines("5>[5]\n");
    EXPECT_EQ(ReadFile(path), "2>[2]\n3>[3]\n4>[4]\n5>[5]\n");
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("cannot write"), HasSubstr("cannot write")));
}

}  // namespace
}  // namespace volleyn::GameSdk
