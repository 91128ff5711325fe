/*
 * Prints IGES entities to a messenger at a chosen level of detail, from a bare number to the full
 * content. Dump writes the directory part itself, calls OwnDump for the data proper to the type
 * from level 4 on, and calls itself for attached properties and associativities. OwnDump looks up
 * the module for the entity in a library built from the protocol and hands it this dumper, so that
 * the module can print references in the same style. The model supplies the entity numbers and may
 * be null.
 */
#include <IGESData_IGESDumper.hxx>

#include <IGESData_ColorEntity.hxx>
#include <IGESData_LabelDisplayEntity.hxx>
#include <IGESData_LevelListEntity.hxx>
#include <IGESData_LineFontEntity.hxx>
#include <IGESData_TransfEntity.hxx>
#include <IGESData_ViewKindEntity.hxx>
#include <Interface_MSG.hxx>

// theModel serves only to number entities; theProtocol determines which modules OwnDump can find.
IGESData_IGESDumper::IGESData_IGESDumper(const Handle(IGESData_IGESModel)& theModel,
                                         const Handle(IGESData_Protocol)&  theProtocol)
    : myModel(theModel),
      myLib(theProtocol)
{
}

void IGESData_IGESDumper::PrintDNum(const Handle(IGESData_IGESEntity)& theEnt,
                                    const Handle(Message_Messenger)&   theMessenger) const
{
  if (theEnt.IsNull())
  {
    theMessenger << "  D0(Null)  ";
    return;
  }
  if (myModel.IsNull())
  {
    theMessenger << "    D???    ";
    return;
  }
  const Standard_Integer aNum = myModel->Number(theEnt);
  // Number gives 0 for an entity that is not in the model, so there is no directory number to
  // derive.
  if (aNum == 0)
  {
    theMessenger << "    0:D?????";
    return;
  }
  // An entity takes two lines of the directory section and is named by the first, so entity 5 is
  // D9 (2 * 5 - 1).
  const Standard_Integer aDNum = 2 * aNum - 1;
  // The blanks pad both numbers to a fixed width, which keeps successive references aligned in
  // columns.
  theMessenger << Interface_MSG::Blanks(aNum, 9) << aNum << ":D" << aDNum << Interface_MSG::Blanks(aDNum, 9);
}

void IGESData_IGESDumper::PrintShort(const Handle(IGESData_IGESEntity)& theEnt,
                                     const Handle(Message_Messenger)&   theMessenger) const
{
  if (theEnt.IsNull())
    return;
  if (!myModel.IsNull())
  {
    const Standard_Integer aNum = myModel->Number(theEnt);
    // An entity outside the model still gets its type, form and class, only without a number.
    if (aNum > 0)
      theMessenger << aNum << ":D" << 2 * aNum - 1;
  }
  theMessenger << "  Type:" << theEnt->TypeNumber() << "  Form:" << theEnt->FormNumber()
               << Interface_MSG::Blanks(theEnt->FormNumber(), 3) << " Class:"
               << Interface_InterfaceModel::ClassName(theEnt->DynamicType()->Name());
}

void IGESData_IGESDumper::Dump(const Handle(IGESData_IGESEntity)& theEnt,
                               const Handle(Message_Messenger)&   theMessenger,
                               const Standard_Integer             theOwn,
                               const Standard_Integer             theAttached) const
{
  Standard_Integer anAttached = theAttached;
  // 0 asks for the default, which is the short form: 2 - 1 = 1 at level 2, and 1 from level 3 on.
  // Levels 0 and 1 return before the value is used.
  if (anAttached == 0)
    anAttached = theOwn < 3 ? theOwn - 1 : 1;
  if (theOwn < 0)
    return;
  const Handle(Message_Messenger)& S = theMessenger;
  if (theOwn >= 2)
    S << "\n";
  if (theEnt.IsNull())
  {
    S << "(Null)";
    if (theOwn >= 2)
      S << "\n";
    return;
  }
  // Levels 0 and 1 write no line end, so their text can stand inside a line that the caller
  // completes.
  if (theOwn == 0)
  {
    PrintDNum(theEnt, S);
    return;
  }
  if (theOwn == 1)
  {
    PrintShort(theEnt, S);
    return;
  }

  // This label stays for levels above 5, which the switch does not name.
  const char* aLabel = "Complete + Transformed Values";
  switch (theOwn)
  {
    case 2: aLabel = "D.E. Number + Type, Name + Transf, View"; break;
    case 3: aLabel = "Complete Directory Part"; break;
    case 4: aLabel = "Directory Part + Parameters, no Arrays"; break;
    case 5: aLabel = "Complete"; break;
    default: break;
  }
  S << "****    Dump IGES, level " << theOwn << " ( " << aLabel << " )    ****" << Message_EndLine;
  S << "\n" << "****    Entity ";
  PrintShort(theEnt, S);
  S << Message_EndLine;
  S << "              Directory Part" << "\n";
  S << "**      Status Number :   Blank:" << theEnt->BlankStatus() << "    Subordinate:"
    << theEnt->SubordinateStatus() << "    UseFlag:" << theEnt->UseFlag() << "    Hierarchy:"
    << theEnt->HierarchyStatus() << "\n";
  if (theEnt->HasShortLabel())
    S << "****    Label         :" << theEnt->ShortLabel();
  if (theEnt->HasSubScriptNumber())
    S << "    SubScript:" << theEnt->SubScriptNumber();
  if (theEnt->HasShortLabel())
    S << Message_EndLine;
  if (theEnt->HasTransf())
  {
    S << "**      Transf.Matrix :";
    PrintDNum(theEnt->Transf(), S);
    S << "\n";
  }
  // The kind tells which accessor applies, View for a single view or ViewList for several; for
  // other kinds no line is written.
  const IGESData_DefList aViewKind = theEnt->DefView();
  if (aViewKind == IGESData_DefListOne)
  {
    S << "**      View          :";
    PrintDNum(theEnt->View(), S);
    S << "\n";
  }
  else if (aViewKind == IGESData_DefListSeveral)
  {
    S << "**      View (List)   :";
    PrintDNum(theEnt->ViewList(), S);
    S << "\n";
  }
  if (theEnt->HasStructure())
  {
    S << "**      Structure     :";
    PrintDNum(theEnt->Structure(), S);
    S << "\n";
  }

  S << "\n" << "              Graphic Attributes" << "\n";
  // A value is printed as its rank, a reference as the directory number of the entity that defines
  // the font. The colour below follows the same rule.
  const IGESData_DefType aFontKind = theEnt->DefLineFont();
  if (aFontKind == IGESData_DefTypeValue)
    S << "**      LineFont Value:" << theEnt->RankLineFont() << "\n";
  else if (aFontKind == IGESData_DefTypeReference)
  {
    S << "**      LineFont Ref  :";
    PrintDNum(theEnt->LineFont(), S);
    S << "\n";
  }
  // The sign carries the meaning: a positive level is the level itself, a negative one points to a
  // level list, and 0 prints nothing.
  if (theEnt->Level() > 0)
    S << "**      Level Value   :" << theEnt->Level() << "\n";
  else if (theEnt->Level() < 0)
  {
    S << "**      Level List    :";
    PrintDNum(theEnt->LevelList(), S);
    S << "\n";
  }
  if (theEnt->HasLabelDisplay())
  {
    S << "**      Label Display :";
    PrintDNum(theEnt->LabelDisplay(), S);
    S << "\n";
  }
  if (theEnt->LineWeightNumber() != 0)
    S << "**      LineWeight Num:" << theEnt->LineWeightNumber() << "    ->  Value:" << theEnt->LineWeight()
      << Message_EndLine;
  const IGESData_DefType aColorKind = theEnt->DefColor();
  if (aColorKind == IGESData_DefTypeValue)
    S << "**      Color Value   :" << theEnt->RankColor();
  else if (aColorKind == IGESData_DefTypeReference)
  {
    S << "**      Color Ref     :";
    PrintDNum(theEnt->Color(), S);
  }
  S << Message_EndLine;
  // Levels 2 and 3 stop at the directory part. theOwn is passed on so that the module can adapt
  // its output to the level.
  if (theOwn > 3)
  {
    S << "****             Own Data             ****" << "\n\n";
    OwnDump(theEnt, S, theOwn);
  }

  // A negative value leaves out the attached entities and the closing line as well; the recursive
  // calls below depend on this.
  if (anAttached < 0)
    return;
  Standard_Boolean hasAttached = Standard_False;
  const Standard_Integer aNbProps = theEnt->NbProperties();
  if (aNbProps > 0)
  {
    hasAttached = Standard_True;
    S << "\n" << "****     Properties (nb:" << aNbProps << ")          ****" << "\n";
    // The -1 keeps an attached entity from listing its own attachments, so the recursion goes one
    // step deep even when entities are attached to each other.
    for (Interface_EntityIterator anIter = theEnt->Properties(); anIter.More(); anIter.Next())
      Dump(Handle(IGESData_IGESEntity)::DownCast(anIter.Value()), S, anAttached, -1);
  }
  const Standard_Integer aNbAssocs = theEnt->NbAssociativities();
  if (aNbAssocs > 0)
  {
    hasAttached = Standard_True;
    S << "\n" << "****   Associativities (nb:" << aNbAssocs << ")        ****" << "\n";
    for (Interface_EntityIterator anIter = theEnt->Associativities(); anIter.More(); anIter.Next())
      Dump(Handle(IGESData_IGESEntity)::DownCast(anIter.Value()), S, anAttached, -1);
  }
  // Attached entities printed at level 0 or 1 leave their line open; it is ended here.
  if (hasAttached && anAttached <= 1)
    S << "\n";
  S << "\n" << "****             End of Dump          ****" << "\n" << Message_EndLine;
}

void IGESData_IGESDumper::OwnDump(const Handle(IGESData_IGESEntity)& theEnt,
                                  const Handle(Message_Messenger)&   theMessenger,
                                  const Standard_Integer             theOwn) const
{
  if (theEnt.IsNull())
    return;
  Handle(IGESData_SpecificModule) aModule;
  Standard_Integer                aCase = 0;
  // Select gives the module together with the case number by which that module tells its types
  // apart, so both go into the call.
  if (myLib.Select(theEnt, aModule, aCase))
  {
    aModule->OwnDump(aCase, theEnt, *this, theMessenger, theOwn);
    return;
  }
  // No module handles this type, so a message takes the place of the data. Without a model it can
  // name only the type, as there is no number to give.
  if (myModel.IsNull())
  {
    theMessenger << "  ****  Dump impossible. Type " << theEnt->DynamicType()->Name() << Message_EndLine;
    return;
  }
  theMessenger << "  ****  Dump Impossible, n0:id:" << myModel->Number(theEnt) << ":D" << myModel->DNum(theEnt)
               << " Type " << theEnt->DynamicType()->Name() << Message_EndLine;
}
