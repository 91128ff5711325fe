// The ordered group: IGES type 402 form 14, the data of IGESBasic_Group.
#ifndef IGESBasic_OrderedGroup_HeaderFile
#define IGESBasic_OrderedGroup_HeaderFile

#include <IGESBasic_Group.hxx>

DEFINE_STANDARD_HANDLE(IGESBasic_OrderedGroup, IGESBasic_Group)

class IGESBasic_OrderedGroup : public IGESBasic_Group
{
public:
  // Type 402, form 14, no member list.
  Standard_EXPORT IGESBasic_OrderedGroup();

  DEFINE_STANDARD_RTTI(IGESBasic_OrderedGroup)
};

#endif
