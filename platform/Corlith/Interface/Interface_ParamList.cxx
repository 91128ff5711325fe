#include <Interface_ParamList.hxx>

IMPLEMENT_STANDARD_RTTI(Interface_ParamList, MMgt_TShared)

Interface_ParamList::Interface_ParamList(const Standard_Integer theReserve)
{
  if (theReserve > 0)
    myParams.reserve(static_cast<std::size_t>(theReserve));
}

void Interface_ParamList::SetValue(const Standard_Integer theIndex, const Interface_FileParameter& theParam)
{
  if (theIndex < 1)
    Standard_OutOfRange::Raise("Interface_ParamList : index out of range");
  if (theIndex > Length())
    myParams.resize(static_cast<std::size_t>(theIndex));
  myParams[theIndex - 1] = theParam;
}
