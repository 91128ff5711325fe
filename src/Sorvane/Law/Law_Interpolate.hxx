// The B-spline function through given values at increasing parameters,
// optionally with imposed first derivatives (tangents), open or periodic.
//
// Open interpolation of two or three values without tangents gives one
// piece of degree 1 or 2; otherwise the result is a cubic whose end
// tangents, unless imposed, come from the polynomial through the values at
// that end.  A periodic interpolation takes one parameter more than values:
// the last closes the period.
//
// Perform leaves the result not done, and keeps a former result, when the
// system has no solution, when there are fewer than two values, or when two
// parameters are equal.
#ifndef Law_Interpolate_HeaderFile
#define Law_Interpolate_HeaderFile

#include <Law_BSpline.hxx>
#include <TColStd_HArray1OfBoolean.hxx>

class Law_Interpolate
{
public:
  DEFINE_STANDARD_ALLOC

  //! The parameters are the cumulated absolute changes of the values.
  Standard_EXPORT Law_Interpolate(const Handle(TColStd_HArray1OfReal)& Points, const Standard_Boolean PeriodicFlag,
                                  const Standard_Real Tolerance);

  //! Standard_ConstructionError unless there is one parameter per value (one
  //! more when periodic) and the parameters increase.
  Standard_EXPORT Law_Interpolate(const Handle(TColStd_HArray1OfReal)& Points,
                                  const Handle(TColStd_HArray1OfReal)& Parameters,
                                  const Standard_Boolean PeriodicFlag, const Standard_Real Tolerance);

  //! Tangents at the first and the last value.
  Standard_EXPORT void Load(const Standard_Real InitialTangent, const Standard_Real FinalTangent);

  //! A tangent at each value whose flag is set; Standard_ConstructionError,
  //! with nothing taken, unless both arrays have one entry per value.  The
  //! flag array is shared: Perform sets the flags of the end tangents it
  //! computes.
  Standard_EXPORT void Load(const TColStd_Array1OfReal& Tangents,
                            const Handle(TColStd_HArray1OfBoolean)& TangentFlags);

  Standard_EXPORT void Perform();

  Standard_Boolean IsDone() const noexcept { return myIsDone; }

  //! StdFail_NotDone before a successful Perform.
  Standard_EXPORT const Handle(Law_BSpline)& Curve() const;

private:
  struct Data;
  void performNonPeriodic();
  void performPeriodic();
  //! Whether the parameters 1 .. n (n + 1 when periodic) increase.
  Standard_Boolean parametersIncrease() const;

  Standard_Real                    myTolerance;
  Handle(TColStd_HArray1OfReal)    myPoints;
  Standard_Boolean                 myIsDone;
  Handle(Law_BSpline)              myCurve;
  Handle(TColStd_HArray1OfReal)    myTangents;
  Handle(TColStd_HArray1OfBoolean) myTangentFlags;
  Handle(TColStd_HArray1OfReal)    myParameters;
  Standard_Boolean                 myPeriodic;
  Standard_Boolean                 myTangentRequest;
};

#endif
