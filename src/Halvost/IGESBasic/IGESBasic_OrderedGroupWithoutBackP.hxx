// The ordered group without back pointers: IGES type 402 form 15, the data of IGESBasic_Group.
#ifndef IGESBasic_OrderedGroupWithoutBackP_HeaderFile
#define IGESBasic_OrderedGroupWithoutBackP_HeaderFile

#include <IGESBasic_Group.hxx>

DEFINE_STANDARD_HANDLE(IGESBasic_OrderedGroupWithoutBackP, IGESBasic_Group)

class IGESBasic_OrderedGroupWithoutBackP : public IGESBasic_Group
{
public:
  // Type 402, form 15, no member list.
  Standard_EXPORT IGESBasic_OrderedGroupWithoutBackP();

  DEFINE_STANDARD_RTTI(IGESBasic_OrderedGroupWithoutBackP)
};

#endif
