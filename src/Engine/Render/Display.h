// Where finished frames go.
#pragma once

namespace Keepstone
{

class DrawList;

class Display
{
public:
    virtual ~Display() = default;
    virtual void Present(const DrawList& frame) = 0;
};

} // namespace Keepstone
