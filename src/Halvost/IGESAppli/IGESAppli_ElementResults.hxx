// The element results (IGES type 148, forms 0 to 34): the results of a
// finite-element analysis element by element, for one subcase at one time,
// with a general note describing the case, the number of result values per
// data location and layer (NV) and a result report flag.  Per element: its
// identifier, its finite element, its topology type, its number of layers,
// a data layer flag, its result data locations and its result values, the
// values of one location and one layer consecutive, the layers of one
// location next, then the next location:
//
//   rank = NVal + NV * (NLay + NbLayers(NElem) * NLoc)
//
// for value NVal (from 1), layer NLay and location NLoc (from 0).
//
// An entity without element holds no list; an element of no location has
// no location list, and one of no value (a product NL x NRL x NV of 0) no
// result list.
#ifndef IGESAppli_ElementResults_HeaderFile
#define IGESAppli_ElementResults_HeaderFile

#include <IGESAppli_HArray1OfFiniteElement.hxx>
#include <IGESBasic_HArray1OfHArray1OfInteger.hxx>
#include <IGESBasic_HArray1OfHArray1OfReal.hxx>
#include <IGESDimen_GeneralNote.hxx>
#include <TColStd_HArray1OfInteger.hxx>
#include <TColStd_HArray1OfReal.hxx>

DEFINE_STANDARD_HANDLE(IGESAppli_ElementResults, IGESData_IGESEntity)

class IGESAppli_ElementResults : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESAppli_ElementResults();

  // Stores the thirteen values (lists by handle); type 148, the form kept.
  // Raises Standard_DimensionMismatch, storing nothing: "IGESAppli_
  // ElementsResults : Init" unless the lists are all null or all start at 1
  // with the length of the identifiers; then for each element
  // "IGESAppli_ElementsResults : DataLoc" unless its location list ends at
  // its number of locations (null for none), and "IGESAppli_ElementsResults
  // : Results" unless its result list ends at NbLayers x NbResultDataLocs x
  // NV (null for none).
  Standard_EXPORT void Init(const Handle(IGESDimen_GeneralNote)&               theNote,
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
                            const Handle(IGESBasic_HArray1OfHArray1OfReal)&    theResults);

  // Type 148 and theForm; Standard_OutOfRange "IGESAppli_ElementResults :
  // SetFormNumber" outside 0 to 34.
  Standard_EXPORT void SetFormNumber(const Standard_Integer theForm);

  const Handle(IGESDimen_GeneralNote)& Note() const noexcept { return myNote; }
  Standard_Integer                     SubCaseNumber() const noexcept { return mySubcaseNumber; }
  Standard_Real                        Time() const noexcept { return myTime; }
  Standard_Integer                     NbResultValues() const noexcept { return myNbResultValues; }
  Standard_Integer                     ResultReportFlag() const noexcept { return myResultReportFlag; }

  Standard_EXPORT Standard_Integer NbElements() const;

  // By element; Standard_OutOfRange outside 1..NbElements, and outside the
  // element's lists.
  Standard_EXPORT Standard_Integer                ElementIdentifier(const Standard_Integer theNElem) const;
  Standard_EXPORT Handle(IGESAppli_FiniteElement) Element(const Standard_Integer theNElem) const;
  Standard_EXPORT Standard_Integer                ElementTopologyType(const Standard_Integer theNElem) const;
  Standard_EXPORT Standard_Integer                NbLayers(const Standard_Integer theNElem) const;
  Standard_EXPORT Standard_Integer                DataLayerFlag(const Standard_Integer theNElem) const;
  Standard_EXPORT Standard_Integer                NbResultDataLocs(const Standard_Integer theNElem) const;
  Standard_EXPORT Standard_Integer ResultDataLoc(const Standard_Integer theNElem, const Standard_Integer theNLoc) const;
  // The length of the element's result list (0 without list).
  Standard_EXPORT Standard_Integer NbResults(const Standard_Integer theNElem) const;
  Standard_EXPORT Standard_Real    ResultData(const Standard_Integer theNElem, const Standard_Integer theNum) const;

  // The rank of the formula above; only NbLayers(theNElem) is looked up.
  Standard_EXPORT Standard_Integer ResultRank(const Standard_Integer theNElem,
                                              const Standard_Integer theNVal,
                                              const Standard_Integer theNLay,
                                              const Standard_Integer theNLoc) const;

  // The value at ResultRank(theNElem, theNVal, theNLay, theNLoc).
  Standard_EXPORT Standard_Real ResultData(const Standard_Integer theNElem,
                                           const Standard_Integer theNVal,
                                           const Standard_Integer theNLay,
                                           const Standard_Integer theNLoc) const;

  // The result list of the element itself (null without values).
  Standard_EXPORT Handle(TColStd_HArray1OfReal) ResultList(const Standard_Integer theNElem) const;

  // The location list of the element itself (null without locations).
  Standard_EXPORT Handle(TColStd_HArray1OfInteger) ResultDataLocs(const Standard_Integer theNElem) const;

  DEFINE_STANDARD_RTTI(IGESAppli_ElementResults)

private:
  Handle(IGESDimen_GeneralNote)               myNote;
  Standard_Integer                            mySubcaseNumber    = 0;
  Standard_Real                               myTime             = 0.0;
  Standard_Integer                            myNbResultValues   = 0;
  Standard_Integer                            myResultReportFlag = 0;
  Handle(TColStd_HArray1OfInteger)            myElementIdentifiers;
  Handle(IGESAppli_HArray1OfFiniteElement)    myElements;
  Handle(TColStd_HArray1OfInteger)            myElementTopologyTypes;
  Handle(TColStd_HArray1OfInteger)            myNbLayers;
  Handle(TColStd_HArray1OfInteger)            myDataLayerFlags;
  Handle(TColStd_HArray1OfInteger)            myNbResultDataLocs;
  Handle(IGESBasic_HArray1OfHArray1OfInteger) myResultDataLocs;
  Handle(IGESBasic_HArray1OfHArray1OfReal)    myResultData;
};

#endif
