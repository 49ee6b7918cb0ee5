/*
 * Runs the pack loader, the hubs built on it, the web reader and the file helpers against small
 * archives written to a scratch folder. The fixture routes the hubs' loads through the shared
 * loader and records decoded reads, reported failures and the state of the loading cover. Loads
 * finish over frames, so the tests first request, then run frames, then compare the order of the
 * answers. Packs that are missing or cut short stand for failures.
 */
#include "engine/assets/files.h"
#include "engine/storage/data_folder.h"
#include "foundation/packs/asset_file_util.h"
#include "foundation/packs/dulvik_sishimi.h"
#include "foundation/packs/embed_base_hub.h"
#include "foundation/packs/embed_car_hub.h"
#include "foundation/packs/embed_level_hub.h"
#include "support/test_world.h"

namespace quindle {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

// A cooked folder of its own, in which pack "p" holds templates named "p0", "p1" and so on.
class Packs : public ::testing::Test {
protected:
    void SetUp() override {
        WriteFile(_folder.path() / "resources.pak", Archive::Pack({{"nothing", ""}}));
        Assets::Open(_folder.path());
        // Passes the bytes through unchanged and counts the call; the comma operator raises the
        // count before it yields the bytes.
        AssetFileUtil::b2bSer = {nullptr, [this](const std::string& bytes) { return ++_reads, bytes; }};
        AsyncABLoader::AnalysticError = {nullptr, [this](const std::string& path) { _reported.push_back(path); }};
        // The hubs load through this hook, so their packs take the same path as those that a test
        // requests directly.
        EmbedABBridge::AsyncLoad = [](const std::string& path, calleeStrAB2Void done) {
            AsyncABLoader::Load(path, done);
        };
        EmbedABBridge::OnABLoadBegin = {nullptr, [this] { _covered = true; }};
        EmbedABBridge::OnABLoadEnd = {nullptr, [this] { _covered = false; }};
    }

    // Writes an archive of count templates and the index that lists them in order. A cutTo of 60
    // keeps the first 60 bytes, which makes a damaged pack; the default npos keeps them all.
    void WritePack(const std::string& name, int count = 1, size_t cutTo = std::string::npos) {
        FileSet files;
        Json index = Json::Array();
        for (int i = 0; i < count; ++i) {
            const std::string asset = name + std::to_string(i);
            files[asset] = Json::Record({{"name", asset}}).Dump();
            index.Push(asset);
        }
        files[std::string(AssetPack::kIndexFile)] = index.Dump();
        WriteFile(_folder.path() / "EmbedAssets" / name, Archive::Pack(files).substr(0, cutTo));
    }

    void Request(const std::string& name) {
        // The name is captured by copy because the answer may come after Request has returned.
        const auto note = [=, this](const std::string&, const auto& pack) {
            _answers.push_back(pack ? name : "no " + name);
        };
        AsyncABLoader::Load("EmbedAssets/" + name, {nullptr, note});
    }

    ScratchFolder _folder;
    int _reads = 0;
    bool _covered = false;
    std::vector<std::string> _reported;
    std::vector<std::string> _answers;
};

// Four requests name three packs. Two loads start at once and "c" waits for a slot; the second "a"
// joins the load under way, so it is answered together with the first and there are three reads,
// not four.
TEST_F(Packs, TwoLoadAtATimeAndCallersShareALoad) {
    for (const char* name : {"a", "b", "c"}) WritePack(name);
    for (const char* name : {"a", "b", "c", "a"}) Request(name);
    // Checked before a frame has run: the first two reads happen inside Load itself.
    EXPECT_EQ(_reads, 2);
    RunFrames(4);
    EXPECT_THAT(_answers, ElementsAre("a", "a", "b", "c"));
    EXPECT_EQ(_reads, 3);
}

// Three missing packs are more than the two slots, so "good" could never load if a failure kept
// its slot. It is answered ahead of "cut", though it was requested later.
TEST_F(Packs, FailuresAreReportedAndGiveTheirSlotsBack) {
    WritePack("cut", 1, 60);
    WritePack("good");
    for (const char* name : {"x", "y", "z", "cut", "good"}) Request(name);
    RunFrames(8);
    EXPECT_THAT(_answers, ElementsAre("no x", "no y", "no z", "good", "no cut"));
    EXPECT_EQ(_reads, 5);
    // The four packs that fail make four reports; "good" makes none.
    EXPECT_EQ(_reported.size(), 4u);
    EXPECT_EQ(_reported.back(), "EmbedAssets/cut");
}

TEST_F(Packs, ACallerWhoAsksAgainFromItsAnswerIsAnswered) {
    WritePack("a");
    // The answer requests the same pack while the loader is still handing out answers. That new
    // request must not be lost with the load that is just ending.
    AsyncABLoader::Load("EmbedAssets/a", {nullptr, [this](const auto&, const auto&) { Request("a"); }});
    RunFrames(4);
    EXPECT_THAT(_answers, ElementsAre("a"));
}

TEST_F(Packs, TheLevelHubCyclesLevelsAndHoldsOnePack) {
    WritePack("base_mats");
    WritePack("first", 2);
    WritePack("second", 1);
    // The entries count assets, not packs: "first" gives 0 and 1, "second" takes the default of
    // one and gives 2, and "lost", which is never written, gives 3.
    Spawn(
        R"({"EmbedBaseHub": {}, "EmbedLevelHub": [{"packName": "first", "cntAssets": 2}, {"packName": "second"}, {"packName": "lost"}]})");
    RunFrames();
    EmbedLevelHub* hub = EmbedLevelHub::inst();
    // Levels start at 1 and lower ones are held at entry 0. Level 4 is the last of the four
    // entries; level 5 starts the next round at entry 1, not at 0.
    for (const auto& [level, entry] : {std::pair(-3, 0), {1, 0}, {2, 1}, {4, 3}, {5, 1}})
        EXPECT_EQ(hub->GameLevel2Idx(level), entry);

    const auto ask = [&](int level) {
        // Notes whether the cover is still up at the moment of the answer, so "ready" means that
        // it was lifted before the caller was told.
        hub->CheckingResource(level, {nullptr, [&] { _answers.push_back(_covered ? "covered" : "ready"); }});
    };
    const auto enter = [&](int level) {
        ask(level);
        RunFrames(4);
        return hub->GetLevelPrefab(level);
    };
    // The Ref reads as false once its object is destroyed, which lets the test see when the hub
    // drops the course. Level 2 comes from the same pack as level 1, so the course survives that
    // change.
    const Ref<SceneObject> built = enter(1)->Instantiate();
    EXPECT_EQ(enter(2)->root().name, "first1");
    EXPECT_TRUE(built);
    // The course on show stays while the next one's pack loads, and goes once it is here.
    ask(3);
    EXPECT_TRUE(_covered);
    EXPECT_TRUE(built);
    RunFrames(4);
    EXPECT_EQ(hub->GetLevelPrefab(3)->root().name, "second0");
    EXPECT_FALSE(built);
    // A course whose pack cannot be loaded: the level plays the next one round.
    EXPECT_EQ(enter(4)->root().name, "first1");
    EXPECT_THAT(_answers, ElementsAre("ready", "ready", "ready", "ready"));
}

// Two loads overlap in one hub. After two frames "bus" can be fetched while "cut" is still being
// tried, and the cover must stay up until that one has ended too, even though it fails.
TEST_F(Packs, TheCoverWaitsForEveryPackOfAHub) {
    WritePack("bus");
    WritePack("cut", 1, 60);
    // An index far beyond the single entry still has to lead to a bus.
    EmbedCarHub::curBusIdx = [] { return 99; };
    auto* hub = Spawn(R"({"EmbedCarHub": [{"packName": "bus"}]})")->Get<EmbedCarHub>();
    hub->CheckCurCarPack(nullptr);
    hub->LoadPack("cut", nullptr);
    RunFrames(2);
    EXPECT_EQ(hub->FetchCarPrefab(99)->root().name, "bus0");
    EXPECT_TRUE(_covered);
    RunFrames(6);
    // Asking again for a pack that is already here must not bring the cover back.
    hub->CheckCurCarPack(nullptr);
    EXPECT_FALSE(_covered);
}

TEST_F(Packs, TheFirstBusThatLoadsStandsInForOneThatCannot) {
    WritePack("cut", 1, 60);
    WritePack("bus");
    int chosen = 0;
    // Reads the local variable by reference, so that the loop below changes the current bus by
    // assigning to it.
    EmbedCarHub::curBusIdx = {nullptr, [&] { return chosen; }};
    auto* hub = Spawn(R"({"EmbedCarHub": [{"packName": "cut"}, {"packName": "lost"}, {"packName": "bus"}]})")
                    ->Get<EmbedCarHub>();
    RunFrames(8);
    // Bus 0 has a damaged pack and bus 1 a missing one. Both fall through to the third entry, and
    // both callers are still answered with the cover down.
    for (const int bus : {0, 1}) {
        chosen = bus;
        hub->CheckCurCarPack({nullptr, [&] { _answers.push_back(_covered ? "covered" : "ready"); }});
        RunFrames(12);
        EXPECT_EQ(hub->FetchCarPrefab(bus)->root().name, "bus0");
    }
    EXPECT_THAT(_answers, ElementsAre("ready", "ready"));
}

// Marks count from 1 within the VIP range: assets 3 to 6 give marks 1 to 4, so mark 1 is
// base_mats3 and mark 4 is base_mats6.
TEST_F(Packs, VipLooksGoRoundWithoutRepeats) {
    WritePack("base_mats", 7);
    auto* hub =
        Spawn(R"({"EmbedBaseHub": {"_rangeCharIdx": [1, 2], "_rangeVipCharIdx": [3, 6]}})")->Get<EmbedBaseHub>();
    // Before the base pack is loaded there is no character to give.
    EXPECT_EQ(hub->RdmCharInCache(), nullptr);
    hub->LoadBase(nullptr);
    RunFrames(2);
    std::vector<int> marks;
    for (int i = 0; i < 4; ++i) marks.push_back(hub->RdmVipCharMark());
    EXPECT_THAT(marks, UnorderedElementsAre(1, 2, 3, 4));
    // The second round comes in the same order as the first, so a mark returns only after the
    // other three.
    for (const int mark : marks) EXPECT_EQ(hub->RdmVipCharMark(), mark);
    EXPECT_EQ(hub->VIPCharInCache(1)->root().name, "base_mats3");
    // Marks outside the range are held at its nearest end; the two extreme integers below show
    // that the arithmetic does not overflow on the way.
    EXPECT_EQ(hub->VIPCharInCache(9)->root().name, "base_mats6");
    // As a saved mark may be.
    EXPECT_EQ(hub->VIPCharInCache(std::numeric_limits<int>::max())->root().name, "base_mats6");
    EXPECT_EQ(hub->VIPCharInCache(std::numeric_limits<int>::min())->root().name, "base_mats3");
}

TEST_F(Packs, WebReadsAreLimitedReloadedAndCancelled) {
    std::vector<std::string> sent;
    LoaderCluster& cluster = *LoaderCluster::inst();
    // This transport finishes requests on the spot. "flaky" ends without its download done,
    // "refused" ends with an error, and the others bring a body.
    cluster.SetTransport([&](const std::shared_ptr<WebRequest>& request) {
        sent.push_back(request->url);
        request->isFinished = true;
        request->isDownloadDone = request->url != "flaky";
        request->error = request->url == "refused" ? "404" : "";
        request->body = "body";
    });
    const calleeStrBytes2Void note(nullptr, [&](const std::string& url, const MaybeBytes& bytes) {
        _answers.push_back(url + " " + bytes.value_or("none"));
    });
    for (const char* url : {"flaky", "refused", "fine", "fine", "cancelled"}) cluster.Load(url, note);
    // Cancelled while it still waits for a slot, so it is neither sent nor answered.
    cluster.Cancel("cancelled", note);
    EXPECT_THAT(sent, ElementsAre("flaky", "refused"));
    RunFrames(8);
    // "fine" was asked for twice with the same callback, yet gives one answer.
    EXPECT_THAT(_answers, UnorderedElementsAre("refused none", "fine body", "flaky none"));
    // One first try and three reloads. With one request each for "refused" and "fine", that makes
    // the six sent in all, so an error is not tried again.
    EXPECT_EQ(std::ranges::count(sent, "flaky"), 4);
    EXPECT_EQ(sent.size(), 6u);
}

TEST_F(Packs, AReaderWhoAsksAgainFromItsAnswerIsAnswered) {
    LoaderCluster& cluster = *LoaderCluster::inst();
    cluster.SetTransport([](const std::shared_ptr<WebRequest>& request) {
        request->isFinished = request->isDownloadDone = true;
        request->body = "body";
    });
    int answers = 0;
    // Declared before it is assigned, so that the lambda can capture it by reference and pass
    // itself to Load again.
    calleeBytes2Void again;
    again = calleeBytes2Void(nullptr, [&](const MaybeBytes&) {
        // Asks again on the first answer alone, which ends the chain at two.
        if (++answers == 1) cluster.Load("twice", again);
    });
    cluster.Load("twice", again);
    RunFrames(4);
    EXPECT_EQ(answers, 2);
}

TEST_F(Packs, FilesAreDownloadedHashedAndDecrypted) {
    DataFolder::Open(_folder.path() / "data");
    WriteFile(_folder.path() / "remote", "a");
    AssetFileUtil::DownloadText(_folder.path() / "remote", nullptr, "cache/copy");
    RunFrames(3);
    // The MD5 of "a" is 0cc175b9c0f1b6a831c399e269772661; FetchMd5 gives it without the leading
    // zero, in 31 digits.
    EXPECT_EQ(AssetFileUtil::FetchMd5(AssetFileUtil::ReadStrFromLocal("cache/copy", false, false)),
              "cc175b9c0f1b6a831c399e269772661");

    DulvikSishimi::InitSushi("0123456789abcdef", "fedcba9876543210", "HEAD");
    // After InitSushi, bytes that do not begin with the marker pass through as they are.
    EXPECT_EQ(AssetFileUtil::b2bSer("plain"), "plain");
    EXPECT_EQ(
        AssetFileUtil::b2bSer(std::string("HEAD\x02\x27\x96\x26\x11\x8f\x64\xb2\x1f\xc0\x4f\x4f\x57\xd0\xf8\x6f", 20)),
        "bus");
    AssetFileUtil::Save2Local("damaged", "HEAD and no more", false);
    // The marker promises encrypted content, but what follows cannot be decrypted, so the read
    // gives nothing instead of raw bytes.
    EXPECT_EQ(AssetFileUtil::ReadRawBytesFromLocal("damaged", false, true), std::nullopt);
}

}  // namespace
}  // namespace quindle
