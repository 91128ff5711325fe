/*
 * Supplies the run-time type data of MMgt_TShared and its self-deletion.
 */
#include <MMgt_TShared.hxx>

IMPLEMENT_STANDARD_RTTI(MMgt_TShared, Standard_Transient)

void MMgt_TShared::Delete() const
{
  delete this;
}
