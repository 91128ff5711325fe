// The abstract topological tool of the start-point searches: a transient
// type with no data and no operations of its own.
#ifndef IntStart_SITopolTool_HeaderFile
#define IntStart_SITopolTool_HeaderFile

#include <MMgt_TShared.hxx>

class IntStart_SITopolTool;
DEFINE_STANDARD_HANDLE(IntStart_SITopolTool, MMgt_TShared)

class IntStart_SITopolTool : public MMgt_TShared
{
public:
  DEFINE_STANDARD_RTTI(IntStart_SITopolTool)

protected:
  IntStart_SITopolTool() noexcept {}
};

#endif
