// The Tool of IGESBasic_OrderedGroupWithoutBackP (type 402 form 15): reads, writes, lists,
// checks, corrects, copies and dumps its member list.
#ifndef IGESBasic_ToolOrderedGroupWithoutBackP_HeaderFile
#define IGESBasic_ToolOrderedGroupWithoutBackP_HeaderFile

#include <IGESBasic_OrderedGroupWithoutBackP.hxx>
#include <IGESBasic_ToolGroupOf.hxx>

class IGESBasic_ToolOrderedGroupWithoutBackP : public IGESBasic_ToolGroupOf<IGESBasic_OrderedGroupWithoutBackP, 15>
{
public:
  IGESBasic_ToolOrderedGroupWithoutBackP() {}
};

#endif
