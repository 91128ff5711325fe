/*
 * The base constructor sets form 1 first; the body then replaces it with 14.
 */
#include <IGESBasic_OrderedGroup.hxx>

IMPLEMENT_STANDARD_RTTI(IGESBasic_OrderedGroup, IGESBasic_Group)

IGESBasic_OrderedGroup::IGESBasic_OrderedGroup()
{
  InitTypeAndForm(402, 14);
}
