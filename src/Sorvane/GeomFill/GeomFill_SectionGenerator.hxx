// A profiler that serves its compatible curves, one section at a time and
// each with its sweep parameter, to the skinning approximation.  The queries
// do not test whether Perform has run; the parameters must be set first.
#ifndef GeomFill_SectionGenerator_HeaderFile
#define GeomFill_SectionGenerator_HeaderFile

#include <GeomFill_Profiler.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TColgp_Array1OfVec.hxx>
#include <TColgp_Array1OfVec2d.hxx>

class GeomFill_SectionGenerator : public GeomFill_Profiler
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT GeomFill_SectionGenerator();

  //! Parameter i becomes Params(Params.Lower() + i - 1).
  Standard_EXPORT void SetParam(const Handle(TColStd_HArray1OfReal)& Params);

  //! Poles, knots and degree of the sections; there are no 2D curves.
  Standard_EXPORT void GetShape(Standard_Integer& NbPoles, Standard_Integer& NbKnots, Standard_Integer& Degree,
                                Standard_Integer& NbPoles2d) const;
  Standard_EXPORT void Knots(TColStd_Array1OfReal& TKnots) const;
  Standard_EXPORT void Mults(TColStd_Array1OfInteger& TMults) const;

  //! Poles and weights of section P; Poles2d is left as it is.
  Standard_EXPORT void Section(const Standard_Integer P, TColgp_Array1OfPnt& Poles, TColgp_Array1OfPnt2d& Poles2d,
                               TColStd_Array1OfReal& Weigths) const;
  //! The section without derivatives: always false.
  Standard_EXPORT Standard_Boolean Section(const Standard_Integer P, TColgp_Array1OfPnt& Poles,
                                           TColgp_Array1OfVec& DPoles, TColgp_Array1OfPnt2d& Poles2d,
                                           TColgp_Array1OfVec2d& DPoles2d, TColStd_Array1OfReal& Weigths,
                                           TColStd_Array1OfReal& DWeigths) const;

  //! Standard_OutOfRange outside 1..number of parameters, and before
  //! SetParam.
  Standard_EXPORT Standard_Real Parameter(const Standard_Integer P) const;

private:
  Handle(TColStd_HArray1OfReal) myParams;
};

#endif
