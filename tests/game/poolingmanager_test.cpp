/*
 * Drives a pool through a counting factory and a counting object. The pool asks the factory
 * registered for a type for a new object only when none of that type has been released, and resets
 * whatever it hands out. Image groups are shared by sheet rather than by type. Releasing and
 * clearing both go by the type stored on the object, so the tests also cover types that were never
 * registered.
 */
#include "game/poolingmanager.h"

#include <gtest/gtest.h>

#include "qvlib/logging/debuglogger.h"
#include "support/fixture.h"
#include "support/log_recorder.h"

namespace game::poolingmanager {
namespace {

// Counts its resets, which shows how often the pool has handed it out.
class Piece : public PooledObject {
public:
    int resets = 0;
    void reset() override { ++resets; }
};

// Makes numbered pieces drawn from `sheet`.
class PieceFactory : public Factory {
public:
    explicit PieceFactory(platform::display::ImageSheetPtr sheet) : sheet_(std::move(sheet)) {}
    int made = 0;

    platform::display::ImageSheetPtr getImageSheet() override { return sheet_; }
    platform::display::GroupPtr createImageGroup() override { return platform::display::Group::create(); }
    // `made` grows only when the pool asks for a new object, so a reused one leaves it unchanged.
    PooledPtr createObject() override {
        ++made;
        return std::make_shared<Piece>();
    }

private:
    platform::display::ImageSheetPtr sheet_;
};

class PoolingManagerTest : public support::GameTest {
protected:
    // Two distinct sheets: factories given the same pointer count as drawing from one sheet.
    platform::display::ImageSheetPtr cards = platform::display::newImageSheet("cards.png", {});
    platform::display::ImageSheetPtr icons = platform::display::newImageSheet("icons.png", {});
    std::shared_ptr<Pool> pool = create();
};

TEST_F(PoolingManagerTest, TheLastReleasedIsReusedFirstAndEveryObjectIsReset) {
    const auto factory = std::make_shared<PieceFactory>(cards);
    // registerType returns whether the type was already registered, so false means that this
    // factory was accepted.
    EXPECT_FALSE(pool->registerType("card", factory));
    const auto a = pool->getObject("card");
    const auto b = pool->getObject("card");
    EXPECT_EQ(factory->made, 2);
    pool->releaseObject(a);
    pool->releaseObject(b);
    // A braced list is evaluated from left to right, so the three calls happen in this order: b,
    // released last, comes back first, then a, and the third call finds nothing left and makes a
    // new piece.
    const std::vector<PooledPtr> order = {pool->getObject("card"), pool->getObject("card"), pool->getObject("card")};
    EXPECT_EQ(order[0], b);
    EXPECT_EQ(order[1], a);
    EXPECT_NE(order[2], a);
    EXPECT_NE(order[2], b);
    EXPECT_EQ(factory->made, 3);
    // Neither the piece nor its factory sets the type; the pool does, and releasing depends on it.
    for (const auto& object : order) EXPECT_EQ(object->type, "card");
    // One reset per hand-out and none on release: a was handed out twice, the third piece once.
    EXPECT_EQ(std::static_pointer_cast<Piece>(a)->resets, 2);
    EXPECT_EQ(std::static_pointer_cast<Piece>(order[2])->resets, 1);
}

TEST_F(PoolingManagerTest, TypesOfOneSheetShareTheirImageGroup) {
    pool->registerType("card", std::make_shared<PieceFactory>(cards));
    pool->registerType("cardback", std::make_shared<PieceFactory>(cards));
    pool->registerType("icon", std::make_shared<PieceFactory>(icons));
    ASSERT_TRUE(pool->getSharedImageGroup("card"));
    EXPECT_EQ(pool->getSharedImageGroup("card"), pool->getSharedImageGroup("cardback"));
    EXPECT_NE(pool->getSharedImageGroup("card"), pool->getSharedImageGroup("icon"));
}

TEST_F(PoolingManagerTest, UnknownTypesAreRefusedWithTheirLinesAndClearAllForgetsEveryType) {
    qvlib::logging::DebugLogger::getInstance().setDebugBuild(true);  // the refusals' lines are debug lines
    support::LogRecorder log;
    const auto first = std::make_shared<PieceFactory>(cards);
    pool->registerType("card", first);
    // True reports that the type is taken; the icon factory passed here is not used.
    EXPECT_TRUE(pool->registerType("card", std::make_shared<PieceFactory>(icons)));
    pool->getObject("card");
    EXPECT_EQ(first->made, 1);  // the first factory stays

    // An unknown type gives an empty pointer and a log line, not an exception.
    EXPECT_FALSE(pool->getObject("ghost"));
    EXPECT_TRUE(log.has("no factory registered"));
    EXPECT_FALSE(pool->getSharedImageGroup("ghost"));
    EXPECT_TRUE(log.has("Error getting sharedImageGroup with type ghost because it isn't registered!"));
    // Made outside the pool and given an unregistered type by hand, since getObject would never
    // return such an object.
    const auto stray = std::make_shared<Piece>();
    stray->type = "ghost";
    pool->releaseObject(stray);
    EXPECT_TRUE(log.has("ghost isn't registered"));

    const auto parent = platform::display::Group::create();
    const auto released = pool->getObject("card");
    // The object needs a parent, because the check below is that clearing removes it from the
    // display tree.
    parent->insert(released);
    pool->releaseObject(released);
    pool->clearAll();
    EXPECT_TRUE(released->_quorvel_object_removed());
    // The type itself is gone, not just its objects, so nothing can be made until it is registered
    // again.
    EXPECT_FALSE(pool->getObject("card"));
    EXPECT_FALSE(pool->registerType("card", first));  // registered anew
}

TEST_F(PoolingManagerTest, ClearingOneTypeRemovesOnlyItsReleasedObjects) {
    pool->registerType("card", std::make_shared<PieceFactory>(cards));
    const auto parent = platform::display::Group::create();
    const auto inUse = pool->getObject("card");
    const auto released = pool->getObject("card");
    parent->insert(inUse);
    parent->insert(released);
    pool->releaseObject(released);
    // Only the released object belongs to the pool at this point; the one in use stays under its
    // parent.
    pool->clearAllObjectsInPool("card");
    EXPECT_TRUE(released->_quorvel_object_removed());
    EXPECT_FALSE(inUse->_quorvel_object_removed());
    // The type is still registered, so a piece is returned, but a new one: the removed object must
    // not be handed out again.
    EXPECT_NE(pool->getObject("card"), released);
}

}  // namespace
}  // namespace game::poolingmanager
