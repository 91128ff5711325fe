/*
 * Supplies the space-curve steps that the shared conversion templates call: testing and making
 * joins, computing weight laws and moving converted conics into position. Place and the conversion
 * template call each other: Convert hands Place a converter, and Place gets the flat curve back
 * through FromConverter before moving it. Nothing is kept between calls.
 */
#include <GeomConvert_CurveTraits.hxx>

#include <Convert_ConicToBSplineCurve.hxx>
#include <GeomConvert_CurveConversion.hxx>
#include <GeomConvert_CompCurveToBSplineCurve.hxx>
#include <Geom_Conic.hxx>
#include <gp.hxx>
#include <gp_Ax3.hxx>
#include <gp_Trsf.hxx>
#include <GeomLProp.hxx>
#include <Hermit.hxx>
#include <Precision.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_DomainError.hxx>

void GeomConvert_CurveTraits::RaiseKnotIndexRange()
{
  Standard_DomainError::Raise("");
}

Standard_Boolean GeomConvert_CurveTraits::JunctionIsTangent(const Handle(Geom_BSplineCurve)& A,
                                                            const Handle(Geom_BSplineCurve)& B,
                                                            const Standard_Real theTol,
                                                            const Standard_Real theAngularTol,
                                                            const Standard_Boolean theC1)
{
  const Standard_Real aLast = A->LastParameter(), aFirst = B->FirstParameter();
  if (A->Value(aLast).Distance(B->Value(aFirst)) > theTol)
    Standard_ConstructionError::Raise("GeomConvert curves not C0");
  // theC1 selects only the tolerances of the classification; both forms are held to the G1
  // threshold below.
  const GeomAbs_Shape aS = theC1 ? GeomLProp::Continuity(A, B, aLast, aFirst, Standard_True, Standard_True, theTol,
                                                         theAngularTol)
                                 : GeomLProp::Continuity(A, B, aLast, aFirst, Standard_True, Standard_True);
  return aS >= GeomAbs_G1;
}

// theResult is assigned only on success, so a caller must test the return value before using it.
Standard_Boolean GeomConvert_CurveTraits::AddToComposite(const Handle(Geom_BSplineCurve)& theComposite,
                                                         const Handle(Geom_BSplineCurve)& theCurve,
                                                         const Standard_Real theTol, const Standard_Boolean theAfter,
                                                         Handle(Geom_BSplineCurve)& theResult)
{
  // The builder may rescale the added curve's parameters to fit the join, so its original knot
  // values need not survive.
  GeomConvert_CompCurveToBSplineCurve aComp(theComposite, Convert_TgtThetaOver2);
  if (!aComp.Add(theCurve, theTol, theAfter, Standard_True, 0))
    return Standard_False;
  theResult = aComp.BSplineCurve();
  return Standard_True;
}

Handle(Geom2d_BSplineCurve) GeomConvert_CurveTraits::HermitLaw(const Handle(Geom_BSplineCurve)& theC)
{
  return Hermit::Solution(theC, 1.0e-6, 1.0e-6);
}

Standard_Real GeomConvert_CurveTraits::WeightLawTolerance(const Handle(Geom_BSplineCurve)& theC)
{
  // The fifth takes over for ranges under five times PConfusion, which keeps the tolerance below
  // the distance between the end knots: a range of 2e-9 gives 4e-10 instead of 1e-9.
  return std::min(Precision::PConfusion(), (theC->Knot(theC->NbKnots()) - theC->Knot(1)) / 5.0);
}

Handle(Geom_BSplineCurve) GeomConvert_CurveTraits::Place(const Handle(Geom_Conic)&          theConic,
                                                         const Convert_ConicToBSplineCurve& theConv)
{
  const Handle(Geom_BSplineCurve) aC = GeomConvert_CurveConversion<GeomConvert_CurveTraits>::FromConverter(theConv);
  gp_Trsf aT;
  // The argument order matters: coordinates read in the conic's axes are re-expressed in the
  // global ones. For a circle of radius 2 centred at (5,0,0) with unrotated axes, the pole (2,0,0)
  // goes to (7,0,0); swapped arguments would give (-3,0,0).
  aT.SetTransformation(gp_Ax3(theConic->Position()), gp_Ax3(gp::XOY()));
  return Handle(Geom_BSplineCurve)::DownCast(aC->Transformed(aT));
}
