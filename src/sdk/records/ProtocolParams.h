/*
 * Carries the caller's values for the event records, filled by chained setters and read later by
 * the functions that build those records. Each setter takes its value by copy, moves it into the
 * field and returns the object itself, so SetOpCode("x").SetTab("y") fills two fields of one
 * object. A field that is not set goes out with its default.
 */
#pragma once

#include <string>
#include <utility>

namespace volleyn::GameSdk {

/// Lets the setters of `Params` be chained.
template <class Params>
class Chainable {
protected:
    // T is deduced from both arguments, so the value must have exactly the field's type. A string
    // literal passed here directly would not compile, which is why the setters take std::string.
    template <class T>
    Params& With(T& field, T value) {
        field = std::move(value);
        // Valid only because each struct names itself as Params when it derives from Chainable.
        return static_cast<Params&>(*this);
    }
};

/// What the records 103 and 104 say beyond the common fields.
struct OperationParams : Chainable<OperationParams> {
    OperationParams& SetOpCode(std::string value) { return With(OpCode, std::move(value)); }
    OperationParams& SetStatisticsObject(std::string value) { return With(StatisticsObject, std::move(value)); }
    OperationParams& SetPosition(std::string value) { return With(Position, std::move(value)); }
    OperationParams& SetEntrance(std::string value) { return With(Entrance, std::move(value)); }
    OperationParams& SetOpResult(std::string value) { return With(OpResult, std::move(value)); }
    OperationParams& SetTab(std::string value) { return With(Tab, std::move(value)); }
    OperationParams& SetMark(std::string value) { return With(Mark, std::move(value)); }
    OperationParams& SetRelevanceObject(std::string value) { return With(RelevanceObject, std::move(value)); }

    std::string OpCode;
    std::string StatisticsObject;
    std::string Position;
    std::string Entrance;
    // A caller that sets no result sends "1", not an empty text.
    std::string OpResult = "1";
    std::string Tab;
    std::string Mark;
    std::string RelevanceObject;
};

using Protocol103Params = OperationParams;

// The inherited setters return OperationParams&, which is also what Protocol104 accepts, so a
// chain can be passed on directly.
struct Protocol104Params : OperationParams {
    static constexpr char OpCodeRequest[] = "ab_request";
    static constexpr char OpCodeRetention[] = "ab_retention";
};

struct Protocol105Params : Chainable<Protocol105Params> {
    Protocol105Params& SetAdIdFor105Protocol(std::string value) { return With(AdIdFor105Protocol, std::move(value)); }
    Protocol105Params& SetAdId2For105Protocol(std::string value) { return With(AdId2For105Protocol, std::move(value)); }
    Protocol105Params& SetPosition(std::string value) { return With(Position, std::move(value)); }
    Protocol105Params& SetStatisticsEvent(std::string value) { return With(StatisticsEvent, std::move(value)); }
    Protocol105Params& SetEventResult(std::string value) { return With(EventResult, std::move(value)); }
    Protocol105Params& SetAdSource(int value) { return With(AdSource, value); }
    Protocol105Params& SetThirdPartyId(std::string value) { return With(ThirdPartyId, std::move(value)); }

    std::string AdIdFor105Protocol;
    std::string AdId2For105Protocol;
    std::string Position;
    std::string StatisticsEvent;
    std::string EventResult;
    int AdSource = 0;
    std::string ThirdPartyId;
};

}  // namespace volleyn::GameSdk
