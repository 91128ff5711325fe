#include <IGESData_GeneralModule.hxx>

#include <IGESData_ColorEntity.hxx>
#include <IGESData_LabelDisplayEntity.hxx>
#include <IGESData_LevelListEntity.hxx>
#include <IGESData_LineFontEntity.hxx>
#include <IGESData_TransfEntity.hxx>
#include <IGESData_ViewKindEntity.hxx>
#include <Interface_Check.hxx>
#include <Interface_CopyTool.hxx>
#include <Interface_ShareTool.hxx>

IMPLEMENT_STANDARD_RTTI(IGESData_GeneralModule, Interface_GeneralModule)

namespace
{
// The copy of theEnt made by the copy tool, as the kind T (null when the
// entity is null or its copy is not of that kind).
template <class T>
Standard_Handle<T> transferred(Interface_CopyTool& theTC, const Handle(Standard_Transient)& theEnt)
{
  if (theEnt.IsNull())
    return Standard_Handle<T>();
  return Standard_Handle<T>::DownCast(theTC.Transferred(theEnt));
}
} // namespace

void IGESData_GeneralModule::FillSharedCase(const Standard_Integer            theCase,
                                            const Handle(Standard_Transient)& theEnt,
                                            Interface_EntityIterator&         theIter) const
{
  const Handle(IGESData_IGESEntity) anEnt = Handle(IGESData_IGESEntity)::DownCast(theEnt);
  if (anEnt.IsNull())
    return;
  static const Standard_Integer THE_FIELDS[] = {3, 4, 5, 6, 7, 8, 13};
  for (const Standard_Integer aField : THE_FIELDS)
    theIter.AddItem(anEnt->DirFieldEntity(aField));
  OwnSharedCase(theCase, anEnt, theIter);
  for (Interface_EntityIterator aProps = anEnt->Properties(); aProps.More(); aProps.Next())
    theIter.AddItem(aProps.Value());
}

void IGESData_GeneralModule::ListImpliedCase(const Standard_Integer            theCase,
                                             const Handle(Standard_Transient)& theEnt,
                                             Interface_EntityIterator&         theIter) const
{
  const Handle(IGESData_IGESEntity) anEnt = Handle(IGESData_IGESEntity)::DownCast(theEnt);
  if (anEnt.IsNull())
    return;
  OwnImpliedCase(theCase, anEnt, theIter);
  for (Interface_EntityIterator anAssocs = anEnt->Associativities(); anAssocs.More(); anAssocs.Next())
    theIter.AddItem(anAssocs.Value());
}

void IGESData_GeneralModule::OwnImpliedCase(const Standard_Integer,
                                            const Handle(IGESData_IGESEntity)&,
                                            Interface_EntityIterator&) const
{
}

void IGESData_GeneralModule::CheckCase(const Standard_Integer            theCase,
                                       const Handle(Standard_Transient)& theEnt,
                                       const Interface_ShareTool&        theShares,
                                       Handle(Interface_Check)&          theCheck) const
{
  const Handle(IGESData_IGESEntity) anEnt = Handle(IGESData_IGESEntity)::DownCast(theEnt);
  if (anEnt.IsNull())
    return;
  if (theCheck.IsNull())
    theCheck = new Interface_Check(theEnt);
  const IGESData_DirChecker aChecker = DirChecker(theCase, anEnt);
  aChecker.Check(theCheck, anEnt);
  OwnCheckCase(theCase, anEnt, theShares, theCheck);
}

Standard_Boolean IGESData_GeneralModule::CanCopy(const Standard_Integer, const Handle(Standard_Transient)&) const
{
  return Standard_True;
}

void IGESData_GeneralModule::CopyCase(const Standard_Integer            theCase,
                                      const Handle(Standard_Transient)& theEntFrom,
                                      const Handle(Standard_Transient)& theEntTo,
                                      Interface_CopyTool&               theTC) const
{
  const Handle(IGESData_IGESEntity) aFrom = Handle(IGESData_IGESEntity)::DownCast(theEntFrom);
  const Handle(IGESData_IGESEntity) aTo   = Handle(IGESData_IGESEntity)::DownCast(theEntTo);
  if (aFrom.IsNull() || aTo.IsNull())
    return;

  if (aFrom->DefLineFont() == IGESData_DefTypeReference)
    aTo->InitLineFont(transferred<IGESData_LineFontEntity>(theTC, aFrom->LineFont()), 0);
  else
    aTo->InitLineFont(aFrom->LineFont(), aFrom->RankLineFont());

  if (aFrom->DefLevel() == IGESData_DefListSeveral)
    aTo->InitLevel(transferred<IGESData_LevelListEntity>(theTC, aFrom->LevelList()), -1);
  else
    aTo->InitLevel(aFrom->LevelList(), aFrom->Level());

  if (aFrom->DefView() != IGESData_DefListNone)
    aTo->InitView(transferred<IGESData_ViewKindEntity>(theTC, aFrom->View()));

  if (aFrom->HasTransf())
    aTo->InitTransf(transferred<IGESData_TransfEntity>(theTC, aFrom->Transf()));

  aTo->InitStatus(aFrom->BlankStatus(), aFrom->SubordinateStatus(), aFrom->UseFlag(), aFrom->HierarchyStatus());

  if (aFrom->DefColor() == IGESData_DefTypeReference)
    aTo->InitColor(transferred<IGESData_ColorEntity>(theTC, aFrom->Color()), 0);
  else
    aTo->InitColor(aFrom->Color(), aFrom->RankColor());

  Handle(TCollection_HAsciiString) aLabel;
  if (aFrom->HasShortLabel())
    aLabel = new TCollection_HAsciiString(aFrom->ShortLabel()->ToCString());
  aTo->SetLabel(aLabel, aFrom->HasSubScriptNumber() ? aFrom->SubScriptNumber() : -1);

  const Handle(IGESData_IGESEntity) aStructure =
    aFrom->HasStructure() ? transferred<IGESData_IGESEntity>(theTC, aFrom->Structure()) : Handle(IGESData_IGESEntity)();
  const Handle(IGESData_LabelDisplayEntity) aLabelDisplay =
    aFrom->HasLabelDisplay() ? transferred<IGESData_LabelDisplayEntity>(theTC, aFrom->LabelDisplay())
                             : aFrom->LabelDisplay();
  aTo->InitMisc(aStructure, aLabelDisplay, aFrom->LineWeightNumber());

  OwnCopyCase(theCase, aFrom, aTo, theTC);
  // An entity that its own copy gives no type (an undefined entity, whose
  // kind no tool knows) keeps the type and form of its source.
  if (aTo->TypeNumber() == 0)
    aTo->InitTypeAndForm(aFrom->TypeNumber(), aFrom->FormNumber());

  if (aFrom->NbProperties() != 0)
  {
    for (Interface_EntityIterator aProps = aFrom->Properties(); aProps.More(); aProps.Next())
      aTo->AddProperty(transferred<IGESData_IGESEntity>(theTC, aProps.Value()));
  }
}

void IGESData_GeneralModule::RenewImpliedCase(const Standard_Integer            theCase,
                                              const Handle(Standard_Transient)& theEntFrom,
                                              const Handle(Standard_Transient)& theEntTo,
                                              const Interface_CopyTool&         theTC) const
{
  const Handle(IGESData_IGESEntity) aFrom = Handle(IGESData_IGESEntity)::DownCast(theEntFrom);
  const Handle(IGESData_IGESEntity) aTo   = Handle(IGESData_IGESEntity)::DownCast(theEntTo);
  if (aFrom.IsNull() || aTo.IsNull())
    return;
  OwnRenewCase(theCase, aFrom, aTo, theTC);
  if (aFrom->NbAssociativities() == 0)
    return;
  for (Interface_EntityIterator anAssocs = aFrom->Associativities(); anAssocs.More(); anAssocs.Next())
  {
    Handle(Standard_Transient) aCopy;
    if (theTC.Search(anAssocs.Value(), aCopy))
      aTo->AddAssociativity(Handle(IGESData_IGESEntity)::DownCast(aCopy));
  }
}

void IGESData_GeneralModule::OwnRenewCase(const Standard_Integer,
                                          const Handle(IGESData_IGESEntity)&,
                                          const Handle(IGESData_IGESEntity)&,
                                          const Interface_CopyTool&) const
{
}

void IGESData_GeneralModule::WhenDeleteCase(const Standard_Integer            theCase,
                                            const Handle(Standard_Transient)& theEnt,
                                            const Standard_Boolean) const
{
  const Handle(IGESData_IGESEntity) anEnt = Handle(IGESData_IGESEntity)::DownCast(theEnt);
  if (anEnt.IsNull())
    return;
  anEnt->Clear();
  OwnDeleteCase(theCase, anEnt);
}

void IGESData_GeneralModule::OwnDeleteCase(const Standard_Integer, const Handle(IGESData_IGESEntity)&) const {}

Handle(TCollection_HAsciiString) IGESData_GeneralModule::Name(const Standard_Integer,
                                                              const Handle(Standard_Transient)& theEnt,
                                                              const Interface_ShareTool&) const
{
  const Handle(IGESData_IGESEntity) anEnt = Handle(IGESData_IGESEntity)::DownCast(theEnt);
  return anEnt.IsNull() ? Handle(TCollection_HAsciiString)() : anEnt->NameValue();
}
