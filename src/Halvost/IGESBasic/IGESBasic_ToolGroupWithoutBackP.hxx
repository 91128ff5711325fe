// The Tool of IGESBasic_GroupWithoutBackP (type 402 form 7): reads, writes, lists,
// checks, corrects, copies and dumps its member list.
#ifndef IGESBasic_ToolGroupWithoutBackP_HeaderFile
#define IGESBasic_ToolGroupWithoutBackP_HeaderFile

#include <IGESBasic_GroupWithoutBackP.hxx>
#include <IGESBasic_ToolGroupOf.hxx>

class IGESBasic_ToolGroupWithoutBackP : public IGESBasic_ToolGroupOf<IGESBasic_GroupWithoutBackP, 7>
{
public:
  IGESBasic_ToolGroupWithoutBackP() {}
};

#endif
