// The Tool of IGESBasic_OrderedGroup (type 402 form 14): reads, writes, lists,
// checks, corrects, copies and dumps its member list.
#ifndef IGESBasic_ToolOrderedGroup_HeaderFile
#define IGESBasic_ToolOrderedGroup_HeaderFile

#include <IGESBasic_OrderedGroup.hxx>
#include <IGESBasic_ToolGroupOf.hxx>

class IGESBasic_ToolOrderedGroup : public IGESBasic_ToolGroupOf<IGESBasic_OrderedGroup, 14>
{
public:
  IGESBasic_ToolOrderedGroup() {}
};

#endif
