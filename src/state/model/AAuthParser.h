#pragma once

#include "state/model/TypedRecords.h"

namespace Tessavo::Parser {

class IAuthParser {
public:
    virtual ~IAuthParser() = default;
    virtual void Parse(const General::AuthData& data) = 0;
};

// Base of the models that are filled from the typed reading of each login reply.
class AAuthParser : public IAuthParser {
public:
    void Parse(const General::AuthData& data) override
    {
        authData = data;
        OnParse();
    }

protected:
    virtual void OnParse() = 0;

    General::AuthData authData;
};

} // namespace Tessavo::Parser
