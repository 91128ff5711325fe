// A transformer meant to convert spline forms into B-spline form (trying
// to recover C1-C2 continuity with the option).  The conversion is not
// available: Perform refuses a model that holds a parametric spline curve
// (112) or a rational B-spline curve (126) with the global fail
// "IGESSelect_SplineToBSpline : not yet implemented"; any other model is
// left as it is, each entity being its own result.
#ifndef IGESSelect_SplineToBSpline_HeaderFile
#define IGESSelect_SplineToBSpline_HeaderFile

#include <IFSelect_Transformer.hxx>

DEFINE_STANDARD_HANDLE(IGESSelect_SplineToBSpline, IFSelect_Transformer)

class IGESSelect_SplineToBSpline : public IFSelect_Transformer
{
public:
  explicit IGESSelect_SplineToBSpline(const Standard_Boolean theTryC2) : myTryC2(theTryC2) {}

  Standard_Boolean OptionTryC2() const noexcept { return myTryC2; }

  // Never gives a new model (theNewModel becomes null).
  Standard_EXPORT Standard_Boolean Perform(const Interface_Graph&            theGraph,
                                           const Handle(Interface_Protocol)& theProtocol,
                                           Interface_CheckIterator&          theChecks,
                                           Handle(Interface_InterfaceModel)& theNewModel) override;

  // After a Perform that found no spline form: the entity itself, true;
  // otherwise theResult is left untouched and the answer is false.
  Standard_EXPORT Standard_Boolean Updated(const Handle(Standard_Transient)& theEnt,
                                           Handle(Standard_Transient)&       theResult) const override;

  Standard_EXPORT TCollection_AsciiString Label() const override;

  DEFINE_STANDARD_RTTI(IGESSelect_SplineToBSpline)

private:
  Standard_Boolean myTryC2;
  Standard_Boolean myFound = Standard_False;
};

#endif
