// The behaviour specs of the small utility, of the spies and stubs and of the mocks: groups of
// examples with a fixture rebuilt before each, as a behaviour-spec runner has them.
#include "util/tmputil.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace util {

// The test-only accessor to the utility's private functions.
struct TmpUtilTestAccess {
    static double double_(double value) { return TmpUtil::double_(value); }
    static double tripple(double value) { return TmpUtil::tripple(value); }
};

namespace {

using ::testing::_;
using ::testing::Return;

TEST(TmpUtilSpec, DoubleAndTrippleMultiply) {
    struct Case {
        double (*function)(double);
        double argument, result;
    };
    const Case cases[] = {
        {&TmpUtilTestAccess::double_, 1, 2},  {&TmpUtilTestAccess::double_, 2, 4},   {&TmpUtilTestAccess::double_, 4, 8},
        {&TmpUtilTestAccess::double_, 0, 0},  {&TmpUtilTestAccess::tripple, 1, 3},   {&TmpUtilTestAccess::tripple, 3, 9},
        {&TmpUtilTestAccess::tripple, 4, 12}, {&TmpUtilTestAccess::tripple, -2, -6},
    };
    for (const Case& c : cases) EXPECT_EQ(c.function(c.argument), c.result) << c.argument;
}

// "Tests with setup and teardown": the fixture builds two equal records before every example.
class RecordsSpec : public ::testing::Test {
protected:
    struct Record {
        std::string name = "mira";
        int level = 3;
        bool operator==(const Record&) const = default;
    };
    Record first, second;
};

TEST_F(RecordsSpec, AnExampleThatChangesOneSeesThemDiffer) {
    second.level = 4;
    EXPECT_NE(first, second);
}

TEST_F(RecordsSpec, TheNextExampleSeesThemEqualAgain) { EXPECT_EQ(first, second); }

// A spy: it wraps a real function, records its calls and passes them on.
class Doubler {
public:
    virtual ~Doubler() = default;
    virtual double apply(double value) { return TmpUtilTestAccess::double_(value); }
};

class SpiedDoubler : public Doubler {
public:
    SpiedDoubler() {
        ON_CALL(*this, apply(_)).WillByDefault([this](double value) { return Doubler::apply(value); });
    }
    MOCK_METHOD(double, apply, (double value), (override));
};

TEST(SpySpec, ASpyRecordsTheCallsAndPassesThemOn) {
    SpiedDoubler spy;
    EXPECT_CALL(spy, apply(1)).Times(1);
    EXPECT_CALL(spy, apply(4)).Times(1);
    EXPECT_EQ(spy.apply(1), 2);
    EXPECT_EQ(spy.apply(4), 8);
}

// A stub replaces a member without running it: the real member would throw.
class Greeter {
public:
    virtual ~Greeter() = default;
    virtual std::string greet(const std::string&) { throw std::logic_error("the real member ran"); }
};

class StubbedGreeter : public Greeter {
public:
    MOCK_METHOD(std::string, greet, (const std::string& text), (override));
};

TEST(StubSpec, AStubRecordsItsCallWithoutRunningTheMember) {
    StubbedGreeter stub;
    EXPECT_CALL(stub, greet("Hey!")).WillOnce(Return("stubbed"));
    EXPECT_EQ(stub.greet("Hey!"), "stubbed");
}

// A record of do-nothing operations wrapped into spies, one replaced by an answer.
class DbContext {
public:
    virtual ~DbContext() = default;
    virtual double objid(double id) { return id; }
    virtual void query(const std::string&) {}
    virtual void save(const std::string&) {}
    virtual void remove(const std::string&) {}
};

class MockDbContext : public DbContext {
public:
    MOCK_METHOD(double, objid, (double id), (override));
    MOCK_METHOD(void, query, (const std::string& text), (override));
    MOCK_METHOD(void, save, (const std::string& text), (override));
    MOCK_METHOD(void, remove, (const std::string& text), (override));
};

TEST(DbContextSpec, TheReplacedOperationIsCalledOnceWithItsNumberAndReturnsIt) {
    for (const double number : {42.0, 1337.0}) {
        MockDbContext context;
        EXPECT_CALL(context, objid(number)).WillOnce(Return(number));
        EXPECT_CALL(context, query(_)).Times(0);
        EXPECT_EQ(context.objid(number), number);
    }
}

// "Tests of #mocking": a fresh mock before each example.
class Service {
public:
    virtual ~Service() = default;
    virtual std::string call(const std::string& a, int b, const std::string& c) = 0;
    virtual std::string call0() = 0;
    virtual std::string call1(const std::string& a) = 0;
};

class MockService : public Service {
public:
    MOCK_METHOD(std::string, call, (const std::string& a, int b, const std::string& c), (override));
    MOCK_METHOD(std::string, call0, (), (override));
    MOCK_METHOD(std::string, call1, (const std::string& a), (override));
};

class MockingSpec : public ::testing::Test {
protected:
    ::testing::NiceMock<MockService> mock;
};

TEST_F(MockingSpec, CannedAnswersAreToldApartByTheirArguments) {
    ON_CALL(mock, call1("tea")).WillByDefault(Return("hot"));
    ON_CALL(mock, call1("lemonade")).WillByDefault(Return("cold"));
    EXPECT_EQ(mock.call1("tea"), "hot");
    EXPECT_EQ(mock.call1("lemonade"), "cold");
}

TEST_F(MockingSpec, WildcardsServeAnyArgumentsAndACallWithoutArguments) {
    ON_CALL(mock, call1(_)).WillByDefault(Return("any"));
    ON_CALL(mock, call0()).WillByDefault(Return("none"));
    ON_CALL(mock, call(_, _, _)).WillByDefault(Return("three"));
    EXPECT_EQ(mock.call1("Coffee"), "any");
    EXPECT_EQ(mock.call0(), "none");
    EXPECT_EQ(mock.call("a", 2, "c"), "three");
}

TEST_F(MockingSpec, AVerifiedCallIsCountedAndAnotherArgumentIsNot) {
    EXPECT_CALL(mock, call1("Coffee")).Times(20);
    EXPECT_CALL(mock, call1("Tea")).Times(0);
    for (int i = 0; i < 20; ++i) mock.call1("Coffee");
}

}  // namespace
}  // namespace util
