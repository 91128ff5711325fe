/*
 * Derives directly from the plain group; the body replaces the form 1 set there with 15.
 */
#include <IGESBasic_OrderedGroupWithoutBackP.hxx>

IMPLEMENT_STANDARD_RTTI(IGESBasic_OrderedGroupWithoutBackP, IGESBasic_Group)

IGESBasic_OrderedGroupWithoutBackP::IGESBasic_OrderedGroupWithoutBackP()
{
  InitTypeAndForm(402, 15);
}
