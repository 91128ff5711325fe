/*
 * Reads, writes, checks, copies and dumps finite-element results: a note and a few single values,
 * then one record per element. In memory the records are split into parallel arrays indexed from 1
 * to the number of elements, two of which hold a list per element (data locations and results).
 * The parameters have no fixed positions, because each record's length depends on its two counts,
 * so reading and writing must go through the fields in the same order. The form number decides how
 * many result values are required, which is why the copy carries it over separately.
 */
#include <IGESAppli_ToolElementResults.hxx>

#include <IGESAppli_ResultForms.hxx>
#include <IGESData_ToolHelpers.hxx>

#include <cstdio>

namespace {
// A check text with one element number and, optionally, a count.
TCollection_AsciiString numbered(const Standard_CString theFormat, const Standard_Integer theNum,
                                 const Standard_Integer theCount = 0)
{
  // The text is cut to fit the buffer and stays terminated. A format with a single number ignores
  // theCount, as printf functions skip surplus arguments, so one helper serves both kinds of
  // message.
  char aText[128];
  std::snprintf(aText, sizeof(aText), theFormat, theNum, theCount);
  return TCollection_AsciiString(aText);
}
} // namespace

void IGESAppli_ToolElementResults::ReadOwnParams(const Handle(IGESAppli_ElementResults)& theEnt,
                                                 const Handle(IGESData_IGESReaderData)&  theIR,
                                                 IGESData_ParamReader&                   thePR) const
{
  Handle(IGESDimen_GeneralNote) aNote;
  Standard_Integer              aSubcase = 0, aNbValues = 0, aReportFlag = 0;
  Standard_Real                 aTime = 0.0;
  thePR.ReadEntity(theIR, thePR.Current(), "General Note", STANDARD_TYPE(IGESDimen_GeneralNote), aNote);
  thePR.ReadInteger(thePR.Current(), "Subcase Number", aSubcase);
  thePR.ReadReal(thePR.Current(), "Time", aTime);
  thePR.ReadInteger(thePR.Current(), "Number of Result Values", aNbValues);
  thePR.ReadInteger(thePR.Current(), "Result Report Flag", aReportFlag);

  // Each element takes at least its seven single values.
  Standard_Integer                        aNbElems = 0;
  // The seven are the identifier, the element, the topology type, the number of layers, the layer
  // flag and the two list counts. The lists come on top: an element with 2 locations and 6 results
  // takes 7 + 2 + 6 = 15 parameters.
  const IGESData_ToolHelpers::CountStatus aStatus =
    IGESData_ToolHelpers::ReadCount(thePR, "Number of Finite Elements", aNbElems, 7);
  if (aStatus == IGESData_ToolHelpers::CountTooLarge)
    IGESData_ToolHelpers::ReportCount(thePR, aStatus, "Number of Finite Elements");
  else if (aNbElems < 1)
    thePR.AddFail("Number of Finite Elements: Not Positive", "");

  Handle(TColStd_HArray1OfInteger)            anIdents, aTopoTypes, aNbLayers, aLayerFlags, aNbLocs;
  Handle(IGESAppli_HArray1OfFiniteElement)    anElems;
  Handle(IGESBasic_HArray1OfHArray1OfInteger) aLocs;
  Handle(IGESBasic_HArray1OfHArray1OfReal)    aResults;
  // Without elements the arrays stay null and the loop below makes no turn. Otherwise the integer
  // arrays start at 0 and the handle arrays at null, so that elements not reached, because the
  // loop ended early, still have defined values.
  if (aNbElems > 0)
  {
    anIdents    = new TColStd_HArray1OfInteger(1, aNbElems, 0);
    anElems     = new IGESAppli_HArray1OfFiniteElement(1, aNbElems);
    aTopoTypes  = new TColStd_HArray1OfInteger(1, aNbElems, 0);
    aNbLayers   = new TColStd_HArray1OfInteger(1, aNbElems, 0);
    aLayerFlags = new TColStd_HArray1OfInteger(1, aNbElems, 0);
    aNbLocs     = new TColStd_HArray1OfInteger(1, aNbElems, 0);
    aLocs       = new IGESBasic_HArray1OfHArray1OfInteger(1, aNbElems);
    aResults    = new IGESBasic_HArray1OfHArray1OfReal(1, aNbElems);
  }
  for (Standard_Integer i = 1; i <= aNbElems; ++i)
  {
    Standard_Integer                aVal = 0;
    Handle(IGESAppli_FiniteElement) anElem;
    // aVal serves several fields, so it is stored only after a successful read; otherwise a failed
    // field could take the value of the one before it. A failure here does not end the loop.
    if (thePR.ReadInteger(thePR.Current(), "FEM Element Identifier", aVal))
      anIdents->SetValue(i, aVal);
    if (thePR.ReadEntity(theIR, thePR.Current(), "FEM Element Entity", STANDARD_TYPE(IGESAppli_FiniteElement), anElem))
      anElems->SetValue(i, anElem);
    if (thePR.ReadInteger(thePR.Current(), "FEM Element Topology Type", aVal))
      aTopoTypes->SetValue(i, aVal);
    if (thePR.ReadInteger(thePR.Current(), "Nb. of layers", aVal))
      aNbLayers->SetValue(i, aVal);
    if (thePR.ReadInteger(thePR.Current(), "Data Layer Flag", aVal))
      aLayerFlags->SetValue(i, aVal);

    // A count that is not read, negative or beyond the entity leaves the
    // element without the list and ends the reading: the parameters after
    // it cannot be located.
    Standard_Integer                  aNbLoc = 0;
    IGESData_ToolHelpers::CountStatus aCount =
      IGESData_ToolHelpers::ReadCount(thePR, "Nb. of result data locations", aNbLoc);
    IGESData_ToolHelpers::ReportCount(thePR, aCount, "Nb. of result data locations");
    if (aCount != IGESData_ToolHelpers::CountRead)
      break;
    // Stored only once the count has been accepted, so an element whose count was refused keeps 0
    // here and a null list.
    aNbLocs->SetValue(i, aNbLoc);
    Handle(TColStd_HArray1OfInteger) aLocList;
    // The list must be read even though its count is already stored, as the count of results
    // follows directly after its last item.
    if (IGESData_ToolHelpers::ReadIntegers(thePR, "Result data locations", aNbLoc, aLocList))
      aLocs->SetValue(i, aLocList);

    Standard_Integer aNbRes = 0;
    // If this count is refused, the element keeps the locations already stored but has no results,
    // and the elements after it keep their initial values.
    aCount                  = IGESData_ToolHelpers::ReadCount(thePR, "Nb. of results", aNbRes);
    IGESData_ToolHelpers::ReportCount(thePR, aCount, "Nb. of results");
    if (aCount != IGESData_ToolHelpers::CountRead)
      break;
    Handle(TColStd_HArray1OfReal) aResList;
    if (IGESData_ToolHelpers::ReadReals(thePR, "Result Data", aNbRes, aResList))
      aResults->SetValue(i, aResList);
  }

  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  // Init is called after an early end of the loop too, so the entity holds what could be read
  // while the failures are in the check.
  theEnt->Init(aNote, aSubcase, aTime, aNbValues, aReportFlag, anIdents, anElems, aTopoTypes, aNbLayers, aLayerFlags,
               aNbLocs, aLocs, aResults);
}

void IGESAppli_ToolElementResults::WriteOwnParams(const Handle(IGESAppli_ElementResults)& theEnt,
                                                  IGESData_IGESWriter&                    theIW) const
{
  theIW.Send(theEnt->Note());
  theIW.Send(theEnt->SubCaseNumber());
  theIW.Send(theEnt->Time());
  theIW.Send(theEnt->NbResultValues());
  theIW.Send(theEnt->ResultReportFlag());
  // The number of elements goes before the first record, where ReadOwnParams needs it to size the
  // arrays.
  theIW.Send(theEnt->NbElements());
  for (Standard_Integer i = 1; i <= theEnt->NbElements(); ++i)
  {
    theIW.Send(theEnt->ElementIdentifier(i));
    theIW.Send(theEnt->Element(i));
    theIW.Send(theEnt->ElementTopologyType(i));
    theIW.Send(theEnt->NbLayers(i));
    theIW.Send(theEnt->DataLayerFlag(i));
    // The number of locations is a value of its own in the entity, so it is sent here and the list
    // follows without a count. For the results, the helper sends the count together with the
    // items.
    theIW.Send(theEnt->NbResultDataLocs(i));
    IGESData_ToolHelpers::SendItems(theIW, theEnt->ResultDataLocs(i));
    IGESData_ToolHelpers::SendCountAndItems(theIW, theEnt->ResultList(i));
  }
}

void IGESAppli_ToolElementResults::OwnShared(const Handle(IGESAppli_ElementResults)& theEnt,
                                             Interface_EntityIterator&               theIter) const
{
  // The note and the elements are the only entities referred to; the remaining parameters are
  // numbers.
  theIter.GetOneItem(theEnt->Note());
  for (Standard_Integer i = 1; i <= theEnt->NbElements(); ++i)
    theIter.GetOneItem(theEnt->Element(i));
}

IGESData_DirChecker IGESAppli_ToolElementResults::DirChecker(const Handle(IGESAppli_ElementResults)&) const
{
  // Accepts type 148 with forms 0 to 34, the same range as IGESAppli_ResultForms. Structure, line
  // font and line weight have to be void, the colour is free, and the use flag must be 3.
  IGESData_DirChecker aDC(148, 0, 34);
  aDC.Structure(IGESData_DefTypeVoid);
  aDC.LineFont(IGESData_DefTypeVoid);
  aDC.LineWeight(IGESData_DefTypeVoid);
  aDC.Color(IGESData_DefTypeAny);
  aDC.GraphicsIgnored(-1);
  aDC.BlankStatusIgnored();
  aDC.UseFlagRequired(3);
  aDC.HierarchyStatusIgnored();
  return aDC;
}

void IGESAppli_ToolElementResults::OwnCheck(const Handle(IGESAppli_ElementResults)& theEnt,
                                            const Interface_ShareTool&,
                                            Handle(Interface_Check)& theCheck) const
{
  const Standard_Integer aFlag = theEnt->ResultReportFlag();
  if (aFlag < 0 || aFlag > 3)
    theCheck->AddFail("Result Report Flag not in [0-3]", "");
  // The form and the count are tested together: form 10 requires 1 value, so a count of 3 fails
  // there, while form 4 requires 6.
  IGESAppli_ResultForms::Check(theEnt->FormNumber(), theEnt->NbResultValues(), theCheck);
  for (Standard_Integer i = 1; i <= theEnt->NbElements(); ++i)
  {
    const Standard_Integer aLayerFlag = theEnt->DataLayerFlag(i);
    if (aLayerFlag < 0 || aLayerFlag > 4)
      theCheck->AddFail("One of the Data Layer Flags not in [0-4]", "");
    // Flag 4 is the one valid flag that allows a number of layers other than 1.
    if (aLayerFlag < 4 && theEnt->NbLayers(i) != 1)
      theCheck->AddFail(numbered("Nb. of Layers n0.%d not ONE while Data Layer Flag is in [0-3]", i).ToCString(), "");
    // With report flag 1 or 2 an element has a single location, numbered 0: the list (0) passes,
    // (1) and (0, 1) fail. The count is tested first, so the location is looked up only when there
    // is exactly one.
    if ((aFlag == 1 || aFlag == 2) && (theEnt->NbResultDataLocs(i) != 1 || theEnt->ResultDataLoc(i, 1) != 0))
      theCheck->AddFail(numbered("Result Data Locs n0.%d incorrect for Result Report = 1 or 2", i).ToCString(), "");
    // One result is expected per value, layer and location: 6 values on 2 layers at 3 locations
    // make 6 * 2 * 3 = 36 results. The first factor is widened before the multiplication, so the
    // product is formed in 64 bits and not in the narrower integer type.
    const long long aNbRes =
      static_cast<long long>(theEnt->NbResultValues()) * theEnt->NbLayers(i) * theEnt->NbResultDataLocs(i);
    if (theEnt->NbResults(i) != aNbRes)
      theCheck->AddFail(
        numbered("Nb. of results for Element n0.%d incorrect, should be %d", i, static_cast<Standard_Integer>(aNbRes))
          .ToCString(),
        "");
  }
}

void IGESAppli_ToolElementResults::OwnCopy(const Handle(IGESAppli_ElementResults)& theFrom,
                                           const Handle(IGESAppli_ElementResults)& theTo,
                                           Interface_CopyTool&                     theTC) const
{
  const Standard_Integer                      aNbElems = theFrom->NbElements();
  Handle(TColStd_HArray1OfInteger)            anIdents, aTopoTypes, aNbLayers, aLayerFlags, aNbLocs;
  Handle(IGESAppli_HArray1OfFiniteElement)    anElems;
  Handle(IGESBasic_HArray1OfHArray1OfInteger) aLocs;
  Handle(IGESBasic_HArray1OfHArray1OfReal)    aResults;
  // A source without elements gives null arrays, as reading does. No initial values are needed
  // here because the loop fills each slot.
  if (aNbElems > 0)
  {
    anIdents    = new TColStd_HArray1OfInteger(1, aNbElems);
    anElems     = new IGESAppli_HArray1OfFiniteElement(1, aNbElems);
    aTopoTypes  = new TColStd_HArray1OfInteger(1, aNbElems);
    aNbLayers   = new TColStd_HArray1OfInteger(1, aNbElems);
    aLayerFlags = new TColStd_HArray1OfInteger(1, aNbElems);
    aNbLocs     = new TColStd_HArray1OfInteger(1, aNbElems);
    aLocs       = new IGESBasic_HArray1OfHArray1OfInteger(1, aNbElems);
    aResults    = new IGESBasic_HArray1OfHArray1OfReal(1, aNbElems);
    for (Standard_Integer i = 1; i <= aNbElems; ++i)
    {
      anIdents->SetValue(i, theFrom->ElementIdentifier(i));
      // The element goes through the copy tool, so that the copy refers to the element of the
      // target model; the lists below are plain numbers.
      anElems->SetValue(i, IGESData_ToolHelpers::CopyEntity<IGESAppli_FiniteElement>(theFrom->Element(i), theTC));
      aTopoTypes->SetValue(i, theFrom->ElementTopologyType(i));
      aNbLayers->SetValue(i, theFrom->NbLayers(i));
      aLayerFlags->SetValue(i, theFrom->DataLayerFlag(i));
      aNbLocs->SetValue(i, theFrom->NbResultDataLocs(i));
      aLocs->SetValue(i, IGESData_ToolHelpers::CopyValues(theFrom->ResultDataLocs(i)));
      aResults->SetValue(i, IGESData_ToolHelpers::CopyValues(theFrom->ResultList(i)));
    }
  }
  theTo->Init(IGESData_ToolHelpers::CopyEntity<IGESDimen_GeneralNote>(theFrom->Note(), theTC), theFrom->SubCaseNumber(),
              theFrom->Time(), theFrom->NbResultValues(), theFrom->ResultReportFlag(), anIdents, anElems, aTopoTypes,
              aNbLayers, aLayerFlags, aNbLocs, aLocs, aResults);
  // Init takes no form number, so it is set afterwards. Without it the copy could be checked
  // against the rule of another form and fail with the same values.
  theTo->SetFormNumber(theFrom->FormNumber());
}

void IGESAppli_ToolElementResults::OwnDump(const Handle(IGESAppli_ElementResults)& theEnt,
                                           const IGESData_IGESDumper&              theDumper,
                                           const Handle(Message_Messenger)&        theS,
                                           const Standard_Integer                  theLevel) const
{
  const Standard_Integer aNbElems = theEnt->NbElements();
  // Prints one integer per element for whichever accessor is passed, so the per-element fields
  // share one layout. The handle is dereferenced first because a member pointer is applied to the
  // object itself.
  const auto             values = [&](Standard_Integer (IGESAppli_ElementResults::*theValue)(Standard_Integer) const) {
    IGESData_ToolHelpers::DumpList(theS, theLevel, aNbElems, [&](const Standard_Integer i) {
      theS << " " << ((*theEnt).*theValue)(i);
    });
    theS << Message_EndLine;
  };
  theS << "IGESAppli_ElementResults" << Message_EndLine;
  theS << "General Note   : ";
  IGESData_ToolHelpers::DumpRef(theDumper, theS, theLevel, theEnt->Note());
  theS << Message_EndLine;
  theS << "Subcase Number : " << theEnt->SubCaseNumber() << Message_EndLine;
  theS << "Time           : " << theEnt->Time() << Message_EndLine;
  theS << "Number of Result Values : " << theEnt->NbResultValues() << Message_EndLine;
  theS << "Result Report Flag  : " << theEnt->ResultReportFlag() << Message_EndLine;
  theS << "Element Identifiers : ";
  values(&IGESAppli_ElementResults::ElementIdentifier);
  theS << "Elements : ";
  IGESData_ToolHelpers::DumpEntityList(theDumper, theS, theLevel, aNbElems,
                                       [&](const Standard_Integer i) { return theEnt->Element(i); });
  theS << Message_EndLine;
  theS << "Element Topology Types : ";
  values(&IGESAppli_ElementResults::ElementTopologyType);
  theS << "Numbers of Layers      : ";
  values(&IGESAppli_ElementResults::NbLayers);
  theS << "Data Layer Flags       : ";
  values(&IGESAppli_ElementResults::DataLayerFlag);
  theS << "Numbers of Result Data Locations : ";
  values(&IGESAppli_ElementResults::NbResultDataLocs);
  theS << "Result Data Locations : " << " TO BE DONE  ";
  // The detail depends on the level: up to 4 the dump stops here, at 5 it lists the locations but
  // only the number of results per element, and from 6 on it also lists the results.
  if (theLevel <= 4)
  {
    theS << " [ ask level > 4 for more, > 5 for complete ]" << Message_EndLine;
    return;
  }
  for (Standard_Integer i = 1; i <= aNbElems; ++i)
  {
    theS << " [" << i << ":NbLoc=" << theEnt->NbResultDataLocs(i) << "]:";
    // The bound is the length of the stored list, not the separate count printed just before, so
    // the loop stays within the list.
    for (Standard_Integer j = 1; j <= IGESData_ToolHelpers::Length(theEnt->ResultDataLocs(i)); ++j)
      theS << " " << theEnt->ResultDataLoc(i, j);
    theS << Message_EndLine;
  }
  theS << "Result Data : ";
  for (Standard_Integer i = 1; i <= aNbElems; ++i)
  {
    theS << " [" << i << ":NbRes=" << theEnt->NbResults(i) << "]:";
    if (theLevel <= 5)
    {
      theS << " [ ask level > 5 for complete Data ]" << Message_EndLine;
      continue;
    }
    for (Standard_Integer j = 1; j <= theEnt->NbResults(i); ++j)
      theS << " " << theEnt->ResultData(i, j);
  }
}
