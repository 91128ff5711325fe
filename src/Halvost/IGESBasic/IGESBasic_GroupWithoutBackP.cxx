/*
 * The base constructor sets form 1 first; the body then replaces it with 7.
 */
#include <IGESBasic_GroupWithoutBackP.hxx>

IMPLEMENT_STANDARD_RTTI(IGESBasic_GroupWithoutBackP, IGESBasic_Group)

IGESBasic_GroupWithoutBackP::IGESBasic_GroupWithoutBackP()
{
  InitTypeAndForm(402, 7);
}
