// The group without back pointers: IGES type 402 form 7, the data of IGESBasic_Group.
#ifndef IGESBasic_GroupWithoutBackP_HeaderFile
#define IGESBasic_GroupWithoutBackP_HeaderFile

#include <IGESBasic_Group.hxx>

DEFINE_STANDARD_HANDLE(IGESBasic_GroupWithoutBackP, IGESBasic_Group)

class IGESBasic_GroupWithoutBackP : public IGESBasic_Group
{
public:
  // Type 402, form 7, no member list.
  Standard_EXPORT IGESBasic_GroupWithoutBackP();

  DEFINE_STANDARD_RTTI(IGESBasic_GroupWithoutBackP)
};

#endif
