/*
 * Checks reference counting, the containers that hold counted objects, and the log capture. An
 * object starts with one reference; autorelease leaves that one to the ReleasePool and drain drops
 * it, so tests call drain to see whether something else still holds the object. There is no
 * fixture: the pool is shared by the tests, and several drain it first to clear what earlier ones
 * left.
 */
#include <gtest/gtest.h>
#include <string>
#include "core_fixture.h"
#include "engine/Map.h"
#include "engine/Vector.h"

namespace coretest {
namespace {

// Counts its living instances in a caller's int, which must outlive them because the destructor
// writes to it.
class Counted : public Ref {
public:
    static Counted* create(int* alive) {
        auto* c = new Counted(alive);
        c->autorelease();
        return c;
    }
    explicit Counted(int* alive) : _alive(alive) { ++*_alive; }
    ~Counted() override { --*_alive; }

private:
    int* _alive;
};

// Its init fails, to drive createAutoreleased down the path that must give null and leave nothing
// in the pool.
class FailingNode : public Node {
public:
    bool init() override { return false; }
};

// The count is 1 at creation, 2 after retain and 1 after the drain; the last release then destroys
// the object on the spot.
TEST(CoreRef, CreateAutoreleasesAndDrainFrees) {
    ReleasePool::getInstance().drain();
    int alive = 0;
    Counted* c = Counted::create(&alive);
    EXPECT_EQ(c->getReferenceCount(), 1u);
    EXPECT_TRUE(ReleasePool::getInstance().contains(c));
    c->retain();
    ReleasePool::getInstance().drain();
    EXPECT_EQ(alive, 1);
    EXPECT_EQ(c->getReferenceCount(), 1u);
    EXPECT_FALSE(ReleasePool::getInstance().contains(c));
    c->release();
    EXPECT_EQ(alive, 0);
}

// The pool grows while it is being drained: ~Holder adds inner during the pass, so drain has to go
// on until nothing is left.
TEST(CoreRef, DrainReleasesWhatReleasesQueue) {
    ReleasePool::getInstance().drain();
    int alive = 0;
    // An object whose destruction autoreleases another: both go in one drain.
    struct Holder : public Ref {
        Ref* inner = nullptr;
        ~Holder() override {
            if (inner) inner->autorelease();
        }
    };
    auto* holder = new Holder();
    holder->inner = new Counted(&alive);
    holder->autorelease();
    EXPECT_EQ(alive, 1);
    ReleasePool::getInstance().drain();
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(ReleasePool::getInstance().size(), 0u);
}

TEST(CoreRef, FailedInitGivesNull) {
    LogCapture log;
    EXPECT_EQ(createAutoreleased<FailingNode>(), nullptr);
    EXPECT_EQ(ReleasePool::getInstance().size(), 0u);
}

TEST(CoreVector, RetainsWhileHeldAndReleasesOnRemoval) {
    ReleasePool::getInstance().drain();
    int alive = 0;
    Counted* a = Counted::create(&alive);
    Counted* b = Counted::create(&alive);
    {
        Vector<Counted*> v;
        v.pushBack(a);
        v.pushBack(b);
        v.pushBack(nullptr);  // ignored
        EXPECT_EQ(v.size(), 2u);
        EXPECT_EQ(a->getReferenceCount(), 2u);
        ReleasePool::getInstance().drain();
        EXPECT_EQ(alive, 2);  // only the vector holds them now

        // The copy takes its own reference: a goes from 1 to 2, then back to 1 when erased from
        // the copy, while v still holds it.
        Vector<Counted*> copy(v);
        EXPECT_EQ(a->getReferenceCount(), 2u);
        copy.eraseObject(a);
        EXPECT_EQ(a->getReferenceCount(), 1u);
        EXPECT_EQ(copy.getIndex(b), 0);
        EXPECT_EQ(copy.getIndex(a), -1);

        v.erase(0);  // a: last reference
        EXPECT_EQ(alive, 1);
        EXPECT_EQ(v.front(), b);
        EXPECT_EQ(v.back(), b);
        EXPECT_TRUE(v.contains(b));
    }
    EXPECT_EQ(alive, 0);
}

// A bad index logs one assertion and gives null, and the program goes on.
TEST(CoreVector, OutOfRangeAtAssertsAndGivesNull) {
    LogCapture log;
    Vector<Counted*> v;
    int alive = 0;
    v.pushBack(Counted::create(&alive));
    EXPECT_NE(v.at(0), nullptr);
    EXPECT_EQ(v.at(1), nullptr);
    ASSERT_EQ(log.assertions().size(), 1u);
    EXPECT_EQ(log.assertions()[0], "Vector::at index out of range");
    v.popBack();
    v.popBack();  // empty: nothing happens
    EXPECT_TRUE(v.empty());
    ReleasePool::getInstance().drain();
    EXPECT_EQ(alive, 0);
}

TEST(CoreMap, InsertRetainsReplaceReleasesOld) {
    ReleasePool::getInstance().drain();
    int alive = 0;
    {
        Map<std::string, Counted*> m;
        Counted* first = Counted::create(&alive);
        Counted* second = Counted::create(&alive);
        m.insert("k", first);
        ReleasePool::getInstance().drain();
        EXPECT_EQ(alive, 1);  // second had no holder
        (void)second;
        Counted* third = Counted::create(&alive);
        // Replacing the value releases the old one: first loses its last holder here, and third
        // lives on the map's reference after the drain.
        m.insert("k", third);
        ReleasePool::getInstance().drain();
        EXPECT_EQ(alive, 1);
        EXPECT_EQ(m.at("k"), third);
        EXPECT_EQ(m.at("missing"), nullptr);
        m.insert("j", Counted::create(&alive));
        ReleasePool::getInstance().drain();
        EXPECT_EQ(m.size(), 2u);
        m.erase("j");
        EXPECT_EQ(alive, 1);
        EXPECT_FALSE(m.contains("j"));
    }
    EXPECT_EQ(alive, 0);
}

// A line reaches both captures, and clearing the inner one leaves the outer's copy. An assertion
// is recorded as a line too, so the outer ends with two lines and one assertion.
TEST(CoreLog, LinesAndAssertionsAreCapturedAndNested) {
    LogCapture outer;
    {
        LogCapture inner;
        log("value %d of %s", 7, "seven");
        assertFailed("bad thing", "/some/dir/File.cpp", 42);
        EXPECT_TRUE(inner.contains("value 7 of seven"));
        EXPECT_TRUE(inner.contains("Assert failed: bad thing (File.cpp:42)"));
        ASSERT_EQ(inner.assertions().size(), 1u);
        EXPECT_EQ(inner.assertions()[0], "bad thing");
        EXPECT_EQ(inner.count("value"), 1u);
        inner.clear();
        EXPECT_TRUE(inner.lines().empty());
    }
    // The outer capture saw everything the inner one did.
    EXPECT_EQ(outer.lines().size(), 2u);
    EXPECT_EQ(outer.assertions().size(), 1u);
    log("after");
    EXPECT_TRUE(outer.contains("after"));
}

// A failed assertion is logged and execution continues, so reached becomes 1. The last check stops
// before the line number, which edits to this file would change.
TEST(CoreLog, AssertMacroGoesOn) {
    LogCapture capture;
    int reached = 0;
    ENGINE_ASSERT(1 + 1 == 3, "arithmetic");
    ++reached;
    ENGINE_ASSERT(true, "never logged");
    EXPECT_EQ(reached, 1);
    ASSERT_EQ(capture.assertions().size(), 1u);
    EXPECT_EQ(capture.assertions()[0], "arithmetic");
    EXPECT_EQ(capture.count("Assert failed: arithmetic (core_ref_test.cpp:"), 1u);
}

// The formatted text has 2001 characters and must arrive uncut, as a single entry.
TEST(CoreLog, LongLinesAreKeptWhole) {
    LogCapture capture;
    std::string longText(2000, 'x');
    log("%s!", longText.c_str());
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.lines()[0], longText + "!");
}

}  // namespace
}  // namespace coretest
