/*
 * Keeps analysis results per element in parallel lists, where one element number selects the
 * matching entry in each of them. Init is the gate: it checks that the lists agree in length, then
 * that the nested location and result lists of each element match its counts, and only then stores
 * the handles. The accessors rely on that agreement and go through IGESAppli_Lists for their
 * lookups. A single result is reached in two steps: ResultRank turns value, layer and location
 * into a position, and ResultData reads that position in the list of the element. Before Init
 * there are no elements.
 */
#include <IGESAppli_ElementResults.hxx>

#include <IGESAppli_Lists.hxx>
#include <Standard_DimensionMismatch.hxx>

IMPLEMENT_STANDARD_RTTI(IGESAppli_ElementResults, IGESData_IGESEntity)

namespace {
// A per-element list of theLength items: null for a length not above 0,
// else from 1 to theLength.
template <class TheList>
Standard_Boolean entryOfLength(const Standard_Handle<TheList>& theList, const Standard_Integer theLength)
{
  // A count of 0 or less must come with a null handle, so an array passed for an element without
  // items is refused.
  if (theLength <= 0)
    return theList.IsNull();
  return IGESAppli_Lists::FromOne(theList, theLength);
}
} // namespace

IGESAppli_ElementResults::IGESAppli_ElementResults() {}

void IGESAppli_ElementResults::Init(const Handle(IGESDimen_GeneralNote)&               theNote,
                                    const Standard_Integer                             theSubCase,
                                    const Standard_Real                                theTime,
                                    const Standard_Integer                             theNbResultValues,
                                    const Standard_Integer                             theResRepFlag,
                                    const Handle(TColStd_HArray1OfInteger)&            theElemIdents,
                                    const Handle(IGESAppli_HArray1OfFiniteElement)&    theElems,
                                    const Handle(TColStd_HArray1OfInteger)&            theElemTopoTypes,
                                    const Handle(TColStd_HArray1OfInteger)&            theNbLayers,
                                    const Handle(TColStd_HArray1OfInteger)&            theDataLayerFlags,
                                    const Handle(TColStd_HArray1OfInteger)&            theNbResDataLocs,
                                    const Handle(IGESBasic_HArray1OfHArray1OfInteger)& theResDataLocs,
                                    const Handle(IGESBasic_HArray1OfHArray1OfReal)&    theResults)
{
  // The identifier list decides the case: if it is null, the seven other lists must be null too.
  // The note and the plain numbers take no part in this test.
  if (theElemIdents.IsNull())
  {
    if (!theElems.IsNull() || !theElemTopoTypes.IsNull() || !theNbLayers.IsNull() || !theDataLayerFlags.IsNull()
        || !theNbResDataLocs.IsNull() || !theResDataLocs.IsNull() || !theResults.IsNull())
      throw Standard_DimensionMismatch("IGESAppli_ElementsResults : Init");
  }
  else
  {
    const Standard_Integer aNb = theElemIdents->Length();
    // The identifiers supply the reference length, so only their lower bound is tested. These
    // checks come before the loop because it reads the count lists and both nested lists at each
    // index up to aNb.
    if (theElemIdents->Lower() != 1 || !IGESAppli_Lists::FromOne(theElems, aNb)
        || !IGESAppli_Lists::FromOne(theElemTopoTypes, aNb) || !IGESAppli_Lists::FromOne(theNbLayers, aNb)
        || !IGESAppli_Lists::FromOne(theDataLayerFlags, aNb) || !IGESAppli_Lists::FromOne(theNbResDataLocs, aNb)
        || !IGESAppli_Lists::FromOne(theResDataLocs, aNb) || !IGESAppli_Lists::FromOne(theResults, aNb))
      throw Standard_DimensionMismatch("IGESAppli_ElementsResults : Init");
    for (Standard_Integer i = 1; i <= aNb; ++i)
    {
      const Standard_Integer aNbLocs = theNbResDataLocs->Value(i);
      if (!entryOfLength(theResDataLocs->Value(i), aNbLocs))
        throw Standard_DimensionMismatch("IGESAppli_ElementsResults : DataLoc");
      // The product is formed in 64 bits because counts that each fit an integer can multiply past
      // its range: 70000 layers at 70000 locations with one value give 4900000000. An ordinary
      // case of 2 layers, 3 locations and 4 values asks for a list of 24.
      const long long aNbRes = static_cast<long long>(theNbLayers->Value(i)) * aNbLocs * theNbResultValues;
      // The limit is tested before the cast, which would otherwise turn a huge product into some
      // unrelated length. When there are no result values the product is 0 and the result list
      // must be null, even if the element has locations.
      if (aNbRes > IntegerLast() || !entryOfLength(theResults->Value(i), static_cast<Standard_Integer>(aNbRes)))
        throw Standard_DimensionMismatch("IGESAppli_ElementsResults : Results");
    }
  }
  // Assignments start only after all the checks, so an exception leaves the previous content
  // whole. The arrays are shared with the caller: changing their sizes or counts later would
  // bypass the checks above.
  myNote                 = theNote;
  mySubcaseNumber        = theSubCase;
  myTime                 = theTime;
  myNbResultValues       = theNbResultValues;
  myResultReportFlag     = theResRepFlag;
  myElementIdentifiers   = theElemIdents;
  myElements             = theElems;
  myElementTopologyTypes = theElemTopoTypes;
  myNbLayers             = theNbLayers;
  myDataLayerFlags       = theDataLayerFlags;
  myNbResultDataLocs     = theNbResDataLocs;
  myResultDataLocs       = theResDataLocs;
  myResultData           = theResults;
  // Passing the current form back keeps a choice made earlier through SetFormNumber, so the two
  // calls may come in either order.
  InitTypeAndForm(148, FormNumber());
}

void IGESAppli_ElementResults::SetFormNumber(const Standard_Integer theForm)
{
  // The test precedes the change, so a refused form leaves the entity as it was. Both ends are
  // accepted: 0 and 34 pass, -1 and 35 raise.
  if (theForm < 0 || theForm > 34)
    throw Standard_OutOfRange("IGESAppli_ElementResults : SetFormNumber");
  InitTypeAndForm(148, theForm);
}

Standard_Integer IGESAppli_ElementResults::NbElements() const
{
  // Counting the elements is enough, since Init gives the other per-element lists the same length.
  return IGESAppli_Lists::Length(myElements);
}

Standard_Integer IGESAppli_ElementResults::ElementIdentifier(const Standard_Integer theNElem) const
{
  return IGESAppli_Lists::Item(myElementIdentifiers, theNElem);
}

Handle(IGESAppli_FiniteElement) IGESAppli_ElementResults::Element(const Standard_Integer theNElem) const
{
  return IGESAppli_Lists::Item(myElements, theNElem);
}

Standard_Integer IGESAppli_ElementResults::ElementTopologyType(const Standard_Integer theNElem) const
{
  return IGESAppli_Lists::Item(myElementTopologyTypes, theNElem);
}

Standard_Integer IGESAppli_ElementResults::NbLayers(const Standard_Integer theNElem) const
{
  return IGESAppli_Lists::Item(myNbLayers, theNElem);
}

Standard_Integer IGESAppli_ElementResults::DataLayerFlag(const Standard_Integer theNElem) const
{
  return IGESAppli_Lists::Item(myDataLayerFlags, theNElem);
}

Standard_Integer IGESAppli_ElementResults::NbResultDataLocs(const Standard_Integer theNElem) const
{
  return IGESAppli_Lists::Item(myNbResultDataLocs, theNElem);
}

Standard_Integer IGESAppli_ElementResults::ResultDataLoc(const Standard_Integer theNElem,
                                                         const Standard_Integer theNLoc) const
{
  // The element number is resolved first, then theNLoc within that element's own list. Locations
  // count from 1 here, but from 0 in ResultRank.
  return IGESAppli_Lists::Item(ResultDataLocs(theNElem), theNLoc);
}

Standard_Integer IGESAppli_ElementResults::NbResults(const Standard_Integer theNElem) const
{
  // The size comes from the stored list and is not multiplied out again; Init has made it equal to
  // the product of the counts.
  return IGESAppli_Lists::Length(ResultList(theNElem));
}

Standard_Real IGESAppli_ElementResults::ResultData(const Standard_Integer theNElem, const Standard_Integer theNum) const
{
  return IGESAppli_Lists::Item(ResultList(theNElem), theNum);
}

Standard_Integer IGESAppli_ElementResults::ResultRank(const Standard_Integer theNElem,
                                                      const Standard_Integer theNVal,
                                                      const Standard_Integer theNLay,
                                                      const Standard_Integer theNLoc) const
{
  // With 3 values per location and 2 layers, value 2 of layer 1 at location 1 has rank 2 + 3 * (1
  // + 2 * 1) = 11. The three indices must be in range on entry: value 4 of layer 0 would give rank
  // 4, which belongs to value 1 of layer 1.
  return theNVal + myNbResultValues * (theNLay + NbLayers(theNElem) * theNLoc);
}

Standard_Real IGESAppli_ElementResults::ResultData(const Standard_Integer theNElem,
                                                   const Standard_Integer theNVal,
                                                   const Standard_Integer theNLay,
                                                   const Standard_Integer theNLoc) const
{
  // The list lookup checks only the final rank, not the separate indices.
  return ResultData(theNElem, ResultRank(theNElem, theNVal, theNLay, theNLoc));
}

Handle(TColStd_HArray1OfReal) IGESAppli_ElementResults::ResultList(const Standard_Integer theNElem) const
{
  // The caller receives the stored array, not a copy, so writing to it changes the entity.
  return IGESAppli_Lists::Item(myResultData, theNElem);
}

Handle(TColStd_HArray1OfInteger) IGESAppli_ElementResults::ResultDataLocs(const Standard_Integer theNElem) const
{
  return IGESAppli_Lists::Item(myResultDataLocs, theNElem);
}
