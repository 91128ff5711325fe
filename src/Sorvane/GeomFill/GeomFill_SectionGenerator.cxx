/*
 * Reads the curves made compatible by the inherited Perform and hands them out by index, taking
 * the shared degree, knots and multiplicities from curve 1. The parameters are held apart from the
 * curves, so parameter i belongs to curve i by position alone.
 */
#include <GeomFill_SectionGenerator.hxx>

#include <Standard_OutOfRange.hxx>

GeomFill_SectionGenerator::GeomFill_SectionGenerator() = default;

void GeomFill_SectionGenerator::SetParam(const Handle(TColStd_HArray1OfReal)& Params)
{
  const Standard_Integer aLow = Params->Lower();
  const Standard_Integer L    = Params->Upper() - aLow + 1;
  // A fresh array based at 1 keeps later changes to the caller's array out. Bounds 0..2 give L =
  // 3, and parameter 1 is Params(0).
  myParams                    = new TColStd_HArray1OfReal(1, L);
  for (Standard_Integer i = 1; i <= L; i++)
    myParams->SetValue(i, Params->Value(aLow + i - 1));
}

void GeomFill_SectionGenerator::GetShape(Standard_Integer& NbPoles, Standard_Integer& NbKnots,
                                         Standard_Integer& Degree, Standard_Integer& NbPoles2d) const
{
  const Handle(Geom_BSplineCurve) C = curve(1);
  NbPoles                           = C->NbPoles();
  NbKnots                           = C->NbKnots();
  Degree                            = C->Degree();
  NbPoles2d                         = 0;
}

void GeomFill_SectionGenerator::Knots(TColStd_Array1OfReal& TKnots) const
{
  curve(1)->Knots(TKnots);
}

void GeomFill_SectionGenerator::Mults(TColStd_Array1OfInteger& TMults) const
{
  curve(1)->Multiplicities(TMults);
}

void GeomFill_SectionGenerator::Section(const Standard_Integer P, TColgp_Array1OfPnt& Poles, TColgp_Array1OfPnt2d&,
                                        TColStd_Array1OfReal& Weigths) const
{
  const Handle(Geom_BSplineCurve) C = curve(P);
  // The caller sizes both arrays from GetShape's NbPoles.
  C->Poles(Poles);
  C->Weights(Weigths);
}

Standard_Boolean GeomFill_SectionGenerator::Section(const Standard_Integer P, TColgp_Array1OfPnt& Poles,
                                                    TColgp_Array1OfVec&, TColgp_Array1OfPnt2d& Poles2d,
                                                    TColgp_Array1OfVec2d&, TColStd_Array1OfReal& Weigths,
                                                    TColStd_Array1OfReal&) const
{
  // False tells the caller that no derivatives were computed; the derivative arrays keep their
  // contents.
  Section(P, Poles, Poles2d, Weigths);
  return Standard_False;
}

Standard_Real GeomFill_SectionGenerator::Parameter(const Standard_Integer P) const
{
  // Separates parameters that were never set from a bad index, which is left to Value.
  if (myParams.IsNull())
    throw Standard_OutOfRange("GeomFill_SectionGenerator::Parameter");
  return myParams->Value(P);
}
