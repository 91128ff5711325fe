/*
 * Adds the IGES commands to the interactive session and carries them out. One table gives each
 * command its number, name, kind and help text; the constructor registers the rows, and the number
 * then leads to the matching case in Do or text in Help. Most commands build one selection,
 * dispatch or modifier and hand it to the pilot with RecordItem, while the listing commands and
 * the use flag command act at once on the session's model. Arguments are the words of the command
 * line, word 0 being the command name, so a command with one argument has two words.
 */
#include <IGESSelect_Activator.hxx>

#include <IFSelect_IntParam.hxx>
#include <IFSelect_PacketList.hxx>
#include <IFSelect_SelectSignature.hxx>
#include <IFSelect_SessionPilot.hxx>
#include <IGESData_IGESEntity.hxx>
#include <IGESData_IGESModel.hxx>
#include <IGESSelect_AddGroup.hxx>
#include <IGESSelect_AutoCorrect.hxx>
#include <IGESSelect_ComputeStatus.hxx>
#include <IGESSelect_DispPerDrawing.hxx>
#include <IGESSelect_DispPerSingleView.hxx>
#include <IGESSelect_FloatFormat.hxx>
#include <IGESSelect_IGESTypeForm.hxx>
#include <IGESSelect_RebuildDrawings.hxx>
#include <IGESSelect_RebuildGroups.hxx>
#include <IGESSelect_SelectBypassGroup.hxx>
#include <IGESSelect_SelectDrawingFrom.hxx>
#include <IGESSelect_SelectFromDrawing.hxx>
#include <IGESSelect_SelectFromSingleView.hxx>
#include <IGESSelect_SelectLevelNumber.hxx>
#include <IGESSelect_SelectName.hxx>
#include <IGESSelect_SelectSingleViewFrom.hxx>
#include <IGESSelect_SelectVisibleStatus.hxx>
#include <IGESSelect_SetGlobalParameter.hxx>
#include <IGESSelect_SetVersion5.hxx>
#include <IGESSelect_SplineToBSpline.hxx>
#include <IGESSelect_UpdateCreationDate.hxx>
#include <IGESSelect_UpdateFileName.hxx>
#include <IGESSelect_UpdateLastChange.hxx>
#include <IGESSelect_ViewSorter.hxx>
#include <Standard_Real.hxx>
#include <TCollection_HAsciiString.hxx>

#include <cstdlib>
#include <iostream>
#include <mutex>
#include <string>

IMPLEMENT_STANDARD_RTTI(IGESSelect_Activator, IFSelect_Activator)

namespace
{
// One row of the command table. A new command needs a row here and a case of the same number in
// Do; with the row alone it would be accepted by name but end in the default case.
struct CommandDef
{
  // Must be unique in the table, as Help stops at the first row with the number and Do has one
  // case for it.
  Standard_Integer myNumber;
  Standard_CString myName;
  // True for the commands that give an item to RecordItem, false for those that only list or
  // change entities (5, 6, 7 and 70). It chooses between AddSet and Add at registration.
  Standard_Boolean myIsSet;
  // Help returns this pointer itself, so the text must outlive the call, as a string literal does.
  Standard_CString myHelp;
};

// In the order of registration.
const CommandDef THE_COMMANDS[] = {
  {5, "listviews", Standard_False, "Liste Vues (tous types). Nom selection sinon tout modele"},
  {6, "listdrawings", Standard_False, "Liste Drawings. Nom selection sinon tout modele"},
  {7, "listsviews", Standard_False, "Liste Vues SIMPLES. Nom selection sinon tout modele"},
  {10, "igestype", Standard_True, "type:integer [form:integer]  : cree Select IGESType"},
  {11, "bypassgroup", Standard_True, "cree Select Bypass Group"},
  {12, "igesname", Standard_True, "name:TextParam  : cree Select Name (Name/Label)"},
  {13, "igesvisible", Standard_True, "cree Select Visible Status (Blank Status = 0 sinon 1)"},
  {14, "igeslevel", Standard_True, "level:IntParam  : cree Select LevelNumber"},
  {21, "igesfromdrawing", Standard_True, "cree Select From Drawing"},
  {22, "igesfromview", Standard_True, "cree Select From Single View"},
  {23, "igesdrawingfrom", Standard_True, "cree Select Drawing From, drawing(s) pour une liste d entites"},
  {24, "igesviewfrom", Standard_True, "cree Select View From, views pour une liste d entites"},
  {31, "igesdispdrawing", Standard_True, "cree Dispatch Per Drawing"},
  {32, "igesdispview", Standard_True, "cree Dispatch Per SingleView"},
  {40, "floatformat", Standard_True, "options... : cree FloatFormat ... floatformat tout court->help"},
  {41, "setglobalparam", Standard_True, "numpar:integer  value:TextParam  : cree Set Global Param"},
  {42, "setversion5", Standard_True, "cree Set Version -> 5.1"},
  {43, "updatecreationdate", Standard_True, "cree Update Creation Date"},
  {44, "updatelastchange", Standard_True, "cree Update Last Change Date"},
  {45, "updatefilename", Standard_True, "cree Update File Name (dynamic)"},
  {50, "autocorrect", Standard_True, "cree AutoCorrect"},
  {51, "computestatus", Standard_True, "cree Compute Status (in D.E.)"},
  {52, "rebuildgroups", Standard_True, "cree Rebuild Groups"},
  {53, "rebuilddrawings", Standard_True, "cree Rebuild Drawings"},
  {54, "addgroup", Standard_True, "cree AddGroup"},
  {60, "splinetobspline", Standard_True, "cree SplineToBSpline Conversion"},
  {70, "setuseflag", Standard_False, "useflag givelist  :  Set Use Flag to value"},
};

// The item of that name in the session, as TheItem (null when none).
template <class TheItem>
Standard_Handle<TheItem> namedItem(const Handle(IFSelect_WorkSession)& theWS, const TCollection_AsciiString& theName)
{
  // DownCast also gives null for an item of another type, so a caller cannot tell an unknown name
  // from a name of the wrong kind.
  return theWS.IsNull() ? Standard_Handle<TheItem>() : Standard_Handle<TheItem>::DownCast(theWS->NamedItem(theName.ToCString()));
}

// Serves commands 5, 6 and 7, which differ only in the sorting done after the entities are loaded
// and in the title. The first letter of argument 1 is the level of detail; argument 2, if given,
// names a selection that replaces the whole model as input.
IFSelect_ReturnStatus listSets(const Standard_Integer theNumber, const Handle(IFSelect_SessionPilot)& thePilot)
{
  const Standard_Integer aNbWords = thePilot->NbWords();
  const Standard_CString anArg1   = thePilot->Arg(1);
  // A typed "?" is a request for help and ends with RetVoid. A missing argument prints the same
  // text but counts as an error.
  const Standard_Boolean anAsked  = aNbWords == 2 && anArg1[0] == '?';
  if (aNbWords < 2 || anAsked)
  {
    std::cout << "Ajouter un argument pour avoir :\n"
              << " l : liste resumee"
              << " c : liste complete par item (mais pas pour remaining)\n"
              << " r : idem + liste complete remaining\n"
              << "  sur tout le modele. Ajouter nom selection pour lister sur une partie" << std::endl;
    return anAsked ? IFSelect_RetVoid : IFSelect_RetError;
  }
  // Only the first letter is looked at, so "liste" works like "l".
  const char aMode = anArg1[0];
  if (aMode == 'l')
    std::cout << "Liste resumee";
  else if (aMode == 'c')
    std::cout << "Liste complete par item (pas pour Remaining)" << std::endl;
  else if (aMode == 'r')
    std::cout << "Liste complete par item et pour Remaining" << std::endl;
  else
  {
    std::cout << "Parametre de listage non compris" << std::endl;
    return IFSelect_RetError;
  }

  const Handle(IFSelect_WorkSession)&    aWS    = thePilot->Session();
  const Handle(Interface_InterfaceModel) aModel = aWS.IsNull() ? nullptr : aWS->Model();
  const Handle(IGESSelect_ViewSorter)    aSorter = new IGESSelect_ViewSorter();
  // Gives the sorter a null model when the session holds none or one that is not IGES.
  aSorter->SetModel(Handle(IGESData_IGESModel)::DownCast(aModel));
  if (aNbWords == 2)
    aSorter->AddModel(aModel);
  else
  {
    // Word 2 is the name of a session item, which must be a selection; its result is evaluated
    // below, at the time of the listing.
    const Handle(IFSelect_Selection) aSel = namedItem<IFSelect_Selection>(aWS, thePilot->Word(2));
    if (aSel.IsNull())
    {
      std::cout << "Pas une selection : " << thePilot->Arg(2) << std::endl;
      return IFSelect_RetError;
    }
    aSorter->AddList(aWS->SelectionResult(aSel));
  }

  // Command 5 shows the sets as AddModel or AddList left them. Commands 6 and 7 sort once more and
  // show the final sets.
  const Standard_Boolean isFinal = theNumber != 5;
  // The drawings are sorted on the session's graph, which needs a model.
  if (theNumber == 6 && !aModel.IsNull())
    aSorter->SortDrawings(aWS->Graph());
  else if (theNumber == 7)
    aSorter->SortSingleViews(Standard_True);
  // Sets, NbSets and SetItem must all get the same isFinal, or packet i would not belong to item i
  // in the loop below.
  const Handle(IFSelect_PacketList) aSets = aSorter->Sets(isFinal);
  const Standard_Integer            aNbSets = aSorter->NbSets(isFinal);

  std::cout << " --  ViewSorter for"
            << (theNumber == 5 ? " Views & Drawings"
                               : (theNumber == 6 ? " Drawings only (complete)" : " Single Views & Drawing Frames"))
            << ", on " << aSorter->NbEntities() << " ent.s, give " << aNbSets << " Sets" << std::endl;
  for (Standard_Integer i = 1; i <= aNbSets; ++i)
  {
    // The item is the view or drawing that heads the set, and the packet of the same rank holds
    // its entities. Ranks start at 1.
    const Handle(IGESData_IGESEntity) anItem = aSorter->SetItem(i, isFinal);
    std::cout << " --  Set n0 " << i << " Item=entity n0: " << aModel->Number(anItem) << "  List:"
              << aSets->NbEntities(i) << " ent.s:" << std::endl;
    // Mode "l" stops at the heading with its count; "c" and "r" list the entities too.
    if (aMode != 'l')
      aWS->ListEntities(aSets->Entities(i), 0);
  }
  // A count of 0 with False asks for the entities found in exactly zero packets, which are those
  // that no set has taken.
  std::cout << " --  Remaining Entities (not yet sorted) :" << aSets->NbDuplicated(0, Standard_False) << std::endl;
  if (aMode == 'r')
    aWS->ListEntities(aSets->Duplicated(0, Standard_False), 0);
  return IFSelect_RetVoid;
}

// Builds the selection for "igestype" from one or two arguments; Do has already made sure that the
// first one is there.
Handle(Standard_Transient) typeSelection(const Handle(IFSelect_SessionPilot)& thePilot)
{
  // The text is built whole: arguments of any length are kept.
  std::string      aText   = thePilot->Arg(1);
  const Standard_Boolean isExact = thePilot->NbWords() > 2;
  if (isExact)
    aText.append(" ").append(thePilot->Arg(2));
  // With "406 22" the signature must equal the whole text. With "406" alone the comparison is not
  // exact, because the signature also carries the form, and an exact one would miss it.
  return new IFSelect_SelectSignature(new IGESSelect_IGESTypeForm(Standard_True),
                                      TCollection_AsciiString(aText.c_str()), isExact);
}

// Reads either a number of digits or a letter with one or two printf-like formats. It records its
// item itself, as the help and error paths must return without recording anything.
IFSelect_ReturnStatus floatFormat(const Handle(IFSelect_SessionPilot)& thePilot)
{
  const Standard_Integer aNbWords = thePilot->NbWords();
  // Five words mean a lower bound without an upper one, for example "floatformat N %E %f 0.1", so
  // the line is refused before anything is parsed.
  if (aNbWords == 5)
  {
    std::cout << "floatformat tout court donne les formes admises" << std::endl;
    return IFSelect_RetError;
  }
  // With no argument the selector is set to "?", which no branch below accepts, so the help text
  // is printed and RetVoid returned. Another unknown letter prints the same text but is an error.
  const char       aSelector = aNbWords < 2 ? '?' : thePilot->Arg(1)[0];
  Standard_Boolean isZeroSup = Standard_False;
  Standard_Integer aDigits   = 0;
  if (aSelector == 'N' || aSelector == 'n')
    isZeroSup = Standard_False;
  else if (aSelector == 'Z' || aSelector == 'z')
    isZeroSup = Standard_True;
  else if (aSelector >= '0' && aSelector <= '9')
    aDigits = std::atoi(thePilot->Arg(1));
  else
  {
    std::cout << "floatformat digits, digits=nb de chiffres signifiants, ou\n"
              << "floatformat NZ %mainformat [%rangeformat [Rmin Rmax]]\n"
              << "  NZ : N ou n pour Non-zero-suppress, Z ou z pour zero-suppress\n"
              << " %mainformat  : format principal type printf, ex,: %E\n"
              << " + optionnel  : format secondaire (flottants autour de 1.) :\n"
              << " %rangeformat Rmin Rmax : format type printf entre Rmin et Rmax\n"
              << " %rangeformat tout seul : format type printf entre 0.1 et 1000.\n"
              << std::flush;
    return aSelector == '?' ? IFSelect_RetVoid : IFSelect_RetError;
  }
  // These bounds stay in force when a range format is given without its own, as with four words.
  Standard_Real aMin = 0.1, aMax = 1000.0;
  if (aNbWords >= 6)
  {
    aMin = Atof(thePilot->Arg(4));
    aMax = Atof(thePilot->Arg(5));
    // Text that is not a number is read as 0 and is therefore refused here as well. The order of
    // the two bounds is not tested.
    if (aMin <= 0.0 || aMax <= 0.0)
    {
      std::cout << "intervalle : donner reels > 0" << std::endl;
      return IFSelect_RetError;
    }
  }
  const Handle(IGESSelect_FloatFormat) aFormat = new IGESSelect_FloatFormat();
  // Two words carry no format, so "floatformat 12" reaches SetDefault with 12. With more words the
  // formats decide and aDigits is not used.
  if (aNbWords == 2)
    aFormat->SetDefault(aDigits);
  else
  {
    aFormat->SetZeroSuppress(isZeroSup);
    aFormat->SetFormat(thePilot->Arg(2));
    // Argument 3 exists only from four words on; with three, an empty range format is passed
    // instead.
    aFormat->SetFormatForRange(aNbWords == 3 ? "" : thePilot->Arg(3), aMin, aMax);
  }
  return thePilot->RecordItem(aFormat);
}

// Changes the use flag of the entities in place, either over the whole model or over the list
// given after the value.
IFSelect_ReturnStatus setUseFlag(const Handle(IFSelect_SessionPilot)& thePilot)
{
  const Standard_Integer              aValue = std::atoi(thePilot->Arg(1));
  const Handle(IFSelect_WorkSession)& aWS    = thePilot->Session();
  if (aWS.IsNull())
    return IFSelect_RetDone;
  Handle(TColStd_HSequenceOfTransient) aList;
  // "setuseflag 2" takes all the starting entities. In "setuseflag 2 name", everything from word 2
  // on is left to GiveList to interpret.
  if (thePilot->NbWords() <= 2)
  {
    aList = new TColStd_HSequenceOfTransient();
    for (Standard_Integer i = 1; i <= aWS->NbStartingEntities(); ++i)
      aList->Append(aWS->StartingEntity(i));
  }
  else
    aList = aWS->GiveList(thePilot->CommandPart(2), "");
  // No list at all is taken as an empty one.
  if (aList.IsNull())
    return IFSelect_RetDone;
  for (Standard_Integer i = 1; i <= aList->Length(); ++i)
  {
    const Handle(IGESData_IGESEntity) anEnt = Handle(IGESData_IGESEntity)::DownCast(aList->Value(i));
    // Entities that are not IGES are passed over. InitStatus sets the four statuses together, so
    // the other three are read and given back to keep their values.
    if (!anEnt.IsNull())
      anEnt->InitStatus(anEnt->BlankStatus(), anEnt->SubordinateStatus(), aValue, anEnt->HierarchyStatus());
  }
  return IFSelect_RetDone;
}

// Prints the text and returns the error status, so that a case can report a missing argument and
// leave in one statement.
IFSelect_ReturnStatus missing(const Standard_CString theText)
{
  std::cout << theText << std::endl;
  return IFSelect_RetError;
}
} // namespace

IGESSelect_Activator::IGESSelect_Activator()
{
  // The flag is shared by all instances: the first one built registers the table, and building
  // another adds no command twice.
  static std::once_flag THE_REGISTRATION;
  std::call_once(THE_REGISTRATION, [this]() {
    SetForGroup("XSTEP-IGES", "");
    for (const CommandDef& aCommand : THE_COMMANDS)
      if (aCommand.myIsSet)
        AddSet(aCommand.myNumber, aCommand.myName);
      else
        Add(aCommand.myNumber, aCommand.myName);
  });
}

// Cases that create an item store it in anItem and break to the common RecordItem at the end.
// Cases that print a refusal, or delegate the whole command, return directly and so never reach
// it.
IFSelect_ReturnStatus IGESSelect_Activator::Do(const Standard_Integer               theNumber,
                                               const Handle(IFSelect_SessionPilot)& thePilot)
{
  const Standard_Integer              aNbWords = thePilot->NbWords();
  // Fetched before the number of words is known; the cases that use it test aNbWords first.
  const TCollection_AsciiString&      anArg1   = thePilot->Word(1);
  const Handle(IFSelect_WorkSession)& aWS      = thePilot->Session();
  Handle(Standard_Transient)          anItem;
  switch (theNumber)
  {
    case 5:
    case 6:
    case 7:
      return listSets(theNumber, thePilot);
    case 10:
      if (aNbWords < 2)
        return missing("Donner le n0 de type desire, + en option la forme\n"
                       "  Si pas de forme, prend toutes les formes du type demande");
      anItem = typeSelection(thePilot);
      break;
    case 11:
      anItem = new IGESSelect_SelectBypassGroup(0);
      break;
    case 12: {
      if (aNbWords < 2)
        return missing("Donner un Nom de TextParam pour IGESName");
      const Handle(IGESSelect_SelectName) aSel = new IGESSelect_SelectName();
      aSel->SetName(namedItem<TCollection_HAsciiString>(aWS, anArg1));
      anItem = aSel;
      break;
    }
    case 13:
      anItem = new IGESSelect_SelectVisibleStatus();
      break;
    case 14: {
      if (aNbWords < 2)
        return missing("Donner nom IntParam pour Level");
      const Handle(IFSelect_IntParam) aLevel = namedItem<IFSelect_IntParam>(aWS, anArg1);
      // An unknown name and an item that is not an IntParam both end here, before a selection is
      // built.
      if (aLevel.IsNull())
      {
        std::cout << anArg1.ToCString() << " : pas un IntParam (pour Level)" << std::endl;
        return IFSelect_RetError;
      }
      const Handle(IGESSelect_SelectLevelNumber) aSel = new IGESSelect_SelectLevelNumber();
      // The selection receives the parameter item itself, not a number read from it.
      aSel->SetLevelNumber(aLevel);
      anItem = aSel;
      break;
    }
    case 21:
      anItem = new IGESSelect_SelectFromDrawing();
      break;
    case 22:
      anItem = new IGESSelect_SelectFromSingleView();
      break;
    case 23:
      anItem = new IGESSelect_SelectDrawingFrom();
      break;
    case 24:
      anItem = new IGESSelect_SelectSingleViewFrom();
      break;
    case 31:
      anItem = new IGESSelect_DispPerDrawing();
      break;
    case 32:
      anItem = new IGESSelect_DispPerSingleView();
      break;
    case 40:
      return floatFormat(thePilot);
    case 41: {
      if (aNbWords < 3)
        return missing("Donner entier=n0 param a changer + nom TextParam pour la valeur");
      // Text without a leading number gives 0, so "abc", "0" and "-3" are all refused by the next
      // test.
      const Standard_Integer aNum = std::atoi(anArg1.ToCString());
      if (aNum <= 0)
      {
        std::cout << "Pas un n0 de param global correct:" << anArg1.ToCString() << std::endl;
        return IFSelect_RetError;
      }
      // The argument is the name of a text item in the session, not the new value itself.
      const Handle(TCollection_HAsciiString) aValue = namedItem<TCollection_HAsciiString>(aWS, thePilot->Word(2));
      if (aValue.IsNull())
      {
        std::cout << "Pas un nom de TextParam:" << thePilot->Arg(2) << std::endl;
        return IFSelect_RetError;
      }
      const Handle(IGESSelect_SetGlobalParameter) aSet = new IGESSelect_SetGlobalParameter(aNum);
      aSet->SetValue(aValue);
      anItem = aSet;
      break;
    }
    case 42:
      anItem = new IGESSelect_SetVersion5();
      break;
    case 43:
      anItem = new IGESSelect_UpdateCreationDate();
      break;
    case 44:
      anItem = new IGESSelect_UpdateLastChange();
      break;
    case 45:
      anItem = new IGESSelect_UpdateFileName();
      break;
    case 50:
      anItem = new IGESSelect_AutoCorrect();
      break;
    case 51:
      anItem = new IGESSelect_ComputeStatus();
      break;
    case 52:
      anItem = new IGESSelect_RebuildGroups();
      break;
    case 53:
      anItem = new IGESSelect_RebuildDrawings();
      break;
    case 54:
      anItem = new IGESSelect_AddGroup();
      break;
    case 60: {
      if (aNbWords < 2)
        return missing("Pour SplineToBSpline, donner mode :\n n pour normal, t pour tryC2");
      // Characters count from 1, and only the first one matters: "tryC2" is taken as "t".
      const char aMode = anArg1.Value(1);
      if (aMode != 'n' && aMode != 'N' && aMode != 't' && aMode != 'T')
      {
        std::cout << " Mode incorrect : " << anArg1.ToCString() << std::endl;
        return IFSelect_RetError;
      }
      // True asks for the tryC2 mode; "n" and "N" give False.
      anItem = new IGESSelect_SplineToBSpline(aMode == 't' || aMode == 'T');
      break;
    }
    case 70:
      return setUseFlag(thePilot);
    // A number without a case does nothing and is not treated as an error.
    default:
      return IFSelect_RetVoid;
  }
  // The status of a creating command is the one that RecordItem returns.
  return thePilot->RecordItem(anItem);
}

Standard_CString IGESSelect_Activator::Help(const Standard_Integer theNumber) const
{
  for (const CommandDef& aCommand : THE_COMMANDS)
    if (aCommand.myNumber == theNumber)
      return aCommand.myHelp;
  // Reached when no row has the number, so the caller gets a printable text rather than a null
  // pointer.
  return "??";
}
