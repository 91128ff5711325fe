// Makes a set of section curves compatible for skinning: every curve is
// converted to a B-spline when added, and Perform gives them one degree, one
// parameter range and one knot vector, with the weights of each rational
// curve scaled to a mean of 1.  The caller's curves are never changed.
//
// After Perform the queries on the first curve (Degree, NbPoles, NbKnots,
// KnotsAndMults) stand for all of them.  Curves added after Perform are not
// made compatible until Perform runs again.
#ifndef GeomFill_Profiler_HeaderFile
#define GeomFill_Profiler_HeaderFile

#include <Geom_BSplineCurve.hxx>
#include <Geom_Curve.hxx>
#include <Standard_DefineAlloc.hxx>
#include <TColGeom_SequenceOfCurve.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>

class GeomFill_Profiler
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT GeomFill_Profiler();
  Standard_EXPORT virtual ~GeomFill_Profiler();

  //! Appends a B-spline form of Curve: a conic (trimmed or not) is
  //! approximated within 1e-7, any other curve converted exactly.
  Standard_EXPORT void AddCurve(const Handle(Geom_Curve)& Curve);

  //! Makes the curves compatible; PTol is the parametric tolerance of the
  //! knot insertions.  Curves whose knots cannot be unified keep averaged
  //! knots when they all have the same count; otherwise
  //! Standard_ConstructionError and the profiler stays as it was done.
  Standard_EXPORT virtual void Perform(const Standard_Real PTol);

  //! Each query raises StdFail_NotDone "GeomFill_Profiler::Degree" before
  //! Perform.
  Standard_EXPORT Standard_Integer Degree() const;
  Standard_EXPORT Standard_Integer NbPoles() const;
  //! Standard_DomainError "GeomFill_Profiler::Poles" for an index outside
  //! 1..NbCurves or an array not of NbPoles entries.
  Standard_EXPORT void Poles(const Standard_Integer Index, TColgp_Array1OfPnt& Poles) const;
  //! As Poles, with "GeomFill_Profiler::Weights".
  Standard_EXPORT void             Weights(const Standard_Integer Index, TColStd_Array1OfReal& Weights) const;
  Standard_EXPORT Standard_Integer NbKnots() const;
  //! Standard_DomainError "GeomFill_Profiler::KnotsAndMults" unless both
  //! arrays have NbKnots entries.
  Standard_EXPORT void KnotsAndMults(TColStd_Array1OfReal& Knots, TColStd_Array1OfInteger& Mults) const;

  Standard_Boolean IsPeriodic() const { return myIsPeriodic; }

protected:
  Handle(Geom_BSplineCurve)        curve(const Standard_Integer Index) const;
  Standard_Integer                 nbCurves() const { return mySequence.Length(); }

  TColGeom_SequenceOfCurve mySequence;
  Standard_Boolean         myIsDone;
  Standard_Boolean         myIsPeriodic;
};

#endif
