// The Tool of IGESBasic_Group (type 402 form 1): reads, writes, lists,
// checks, corrects, copies and dumps its member list.
#ifndef IGESBasic_ToolGroup_HeaderFile
#define IGESBasic_ToolGroup_HeaderFile

#include <IGESBasic_Group.hxx>
#include <IGESBasic_ToolGroupOf.hxx>

class IGESBasic_ToolGroup : public IGESBasic_ToolGroupOf<IGESBasic_Group, 1>
{
public:
  IGESBasic_ToolGroup() {}
};

#endif
