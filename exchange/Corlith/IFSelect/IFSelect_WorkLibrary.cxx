#include <IFSelect_WorkLibrary.hxx>

IMPLEMENT_STANDARD_RTTI(IFSelect_WorkLibrary, MMgt_TShared)

Standard_Boolean IFSelect_WorkLibrary::CopyModel(const Handle(Interface_InterfaceModel)& theOriginal,
                                                 Handle(Interface_InterfaceModel)&       theNewModel,
                                                 const Interface_EntityIterator&         theList,
                                                 Interface_CopyTool&                     theTC) const
{
  if (theOriginal.IsNull())
    return Standard_False;
  theNewModel = theOriginal->NewEmptyModel();
  if (theNewModel.IsNull())
    return Standard_False;
  theNewModel->GetFromAnother(theOriginal);
  for (const Handle(Standard_Transient)& anEnt : theList.Items())
    theNewModel->AddEntity(theTC.Transferred(anEnt));
  theTC.RenewImpliedRefs();
  return Standard_True;
}

void IFSelect_WorkLibrary::SetDumpLevels(const Standard_Integer theDefault, const Standard_Integer theMax)
{
  myDefaultLevel = theDefault;
  myMaxLevel     = theMax;
  myHelps.resize(theMax >= 0 ? static_cast<std::size_t>(theMax) + 1 : 0);
}

void IFSelect_WorkLibrary::DumpLevels(Standard_Integer& theDefault, Standard_Integer& theMax) const
{
  theDefault = myDefaultLevel;
  theMax     = myMaxLevel;
}

void IFSelect_WorkLibrary::SetDumpHelp(const Standard_Integer theLevel, const Standard_CString theHelp)
{
  if (theLevel >= 0 && static_cast<std::size_t>(theLevel) < myHelps.size())
    myHelps[theLevel] = TCollection_AsciiString(theHelp);
}

Standard_CString IFSelect_WorkLibrary::DumpHelp(const Standard_Integer theLevel) const
{
  if (theLevel < 0 || static_cast<std::size_t>(theLevel) >= myHelps.size())
    return "";
  return myHelps[theLevel].ToCString();
}
