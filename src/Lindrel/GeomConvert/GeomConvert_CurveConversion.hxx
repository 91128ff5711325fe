// Curve to B-spline, written once for the plane and space.  Traits
// (GeomConvert_CurveTraits, Geom2dConvert_CurveTraits) add to those of
// GeomConvert_CurveAlgo the curve kinds, the placement of a converted conic
// onto the conic object, the approximation class and the texts.
//
// Trimmed lines, conics, Bezier and B-spline curves and the whole circle and
// ellipse are converted exactly; offset curves are approximated (tolerance
// 1e-4, C2, 16 segments, degree 14) and refused with Standard_DomainError
// when their range is infinite.  A circle or an ellipse trimmed over 6 or
// more with the parameterisation Convert_RationalC1 is converted as two
// halves joined at the middle; a join that fails raises
// Standard_ConstructionError.
#ifndef GeomConvert_CurveConversion_HeaderFile
#define GeomConvert_CurveConversion_HeaderFile

#include <Convert_CircleToBSplineCurve.hxx>
#include <Convert_EllipseToBSplineCurve.hxx>
#include <Convert_HyperbolaToBSplineCurve.hxx>
#include <Convert_ParabolaToBSplineCurve.hxx>
#include <ElCLib.hxx>
#include <GeomConvert_CurveAlgo.hxx>
#include <Precision.hxx>
#include <gp.hxx>
#include <gp_Circ2d.hxx>
#include <gp_Elips2d.hxx>
#include <gp_Hypr2d.hxx>
#include <gp_Parab2d.hxx>

template <class T>
class GeomConvert_CurveConversion
{
  using Algo     = GeomConvert_CurveAlgo<T>;
  using HBSpline = typename Algo::HBSpline;
  using HBezier  = typename Algo::HBezier;
  using HCurve   = Standard_Handle<typename T::Curve>;

  template <class Kind, class H>
  static Standard_Boolean isKind(const H& theH)
  {
    return theH->IsKind(Kind::get_type_descriptor());
  }

public:
  // The B-spline of a conic converted in standard position, in the plane
  // z = 0 for the space twin (T::InPlane maps the 2D poles).
  static HBSpline FromConverter(const Convert_ConicToBSplineCurve& theConv)
  {
    const Standard_Integer  n = theConv.NbPoles(), k = theConv.NbKnots();
    typename T::Array1OfPnt aP(1, n);
    TColStd_Array1OfReal    aW(1, n), aK(1, k);
    TColStd_Array1OfInteger aM(1, k);
    for (Standard_Integer i = 1; i <= n; ++i)
    {
      aP(i) = T::InPlane(theConv.Pole(i));
      aW(i) = theConv.Weight(i);
    }
    for (Standard_Integer i = 1; i <= k; ++i)
    {
      aK(i) = theConv.Knot(i);
      aM(i) = theConv.Multiplicity(i);
    }
    return new typename T::BSplineCurve(aP, aW, aK, aM, theConv.Degree(), theConv.IsPeriodic());
  }

  static HBSpline Convert(const HCurve& theC, const Convert_ParameterisationType theParam)
  {
    if (isKind<typename T::TrimmedCurve>(theC))
      return trimmed(Standard_Handle<typename T::TrimmedCurve>::DownCast(theC), theParam);
    if (isKind<typename T::Ellipse>(theC))
    {
      const auto anE = Standard_Handle<typename T::Ellipse>::DownCast(theC);
      const gp_Elips2d anE2d(gp::OX2d(), anE->MajorRadius(), anE->MinorRadius(), Standard_True);
      HBSpline aRes = T::Place(anE, Convert_EllipseToBSplineCurve(anE2d, theParam));
      aRes->SetPeriodic();
      return aRes;
    }
    if (isKind<typename T::Circle>(theC))
    {
      const auto aCirc = Standard_Handle<typename T::Circle>::DownCast(theC);
      const gp_Circ2d aC2d(gp::OX2d(), aCirc->Radius(), Standard_True);
      HBSpline aRes = T::Place(aCirc, Convert_CircleToBSplineCurve(aC2d, theParam));
      aRes->SetPeriodic();
      return aRes;
    }
    if (isKind<typename T::BezierCurve>(theC))
      return Algo::FromBezier(HBezier::DownCast(theC));
    if (isKind<typename T::BSplineCurve>(theC))
      return Algo::Copy(HBSpline::DownCast(theC));
    if (isKind<typename T::OffsetCurve>(theC))
      return approximate(theC);
    Standard_DomainError::Raise(T::UntrimmedTypeText);
  }

private:
  static HBSpline trimmed(const Standard_Handle<typename T::TrimmedCurve>& theT,
                          const Convert_ParameterisationType       theParam)
  {
    const HCurve  aB  = theT->BasisCurve();
    Standard_Real aU1 = theT->FirstParameter(), aU2 = theT->LastParameter();
    if (!aB->IsPeriodic())
    {
      aU1 = std::max(aU1, aB->FirstParameter());
      aU2 = std::min(aU2, aB->LastParameter());
    }
    if (isKind<typename T::Line>(aB))
    {
      typename T::Array1OfPnt aP(1, 2);
      aP(1) = theT->StartPoint();
      aP(2) = theT->EndPoint();
      TColStd_Array1OfReal    aK(1, 2);
      TColStd_Array1OfInteger aM(1, 2);
      aK(1) = theT->FirstParameter();
      aK(2) = theT->LastParameter();
      aM(1) = aM(2) = 2;
      return new typename T::BSplineCurve(aP, aK, aM, 1);
    }
    if (isKind<typename T::Circle>(aB))
    {
      const auto      aCirc = Standard_Handle<typename T::Circle>::DownCast(aB);
      const gp_Circ2d aC2d(gp::OX2d(), aCirc->Radius(), Standard_True);
      return arc<Convert_CircleToBSplineCurve>(aCirc, aC2d, aCirc->Radius(), aU1, aU2, theParam);
    }
    if (isKind<typename T::Ellipse>(aB))
    {
      const auto       anE = Standard_Handle<typename T::Ellipse>::DownCast(aB);
      const gp_Elips2d anE2d(gp::OX2d(), anE->MajorRadius(), anE->MinorRadius(), Standard_True);
      return arc<Convert_EllipseToBSplineCurve>(anE, anE2d, anE->MajorRadius(), aU1, aU2, theParam);
    }
    if (isKind<typename T::Hyperbola>(aB))
    {
      const auto      aH = Standard_Handle<typename T::Hyperbola>::DownCast(aB);
      const gp_Hypr2d aH2d(gp::OX2d(), aH->MajorRadius(), aH->MinorRadius(), Standard_True);
      return T::Place(aH, Convert_HyperbolaToBSplineCurve(aH2d, aU1, aU2));
    }
    if (isKind<typename T::Parabola>(aB))
    {
      const auto       aPar = Standard_Handle<typename T::Parabola>::DownCast(aB);
      const gp_Parab2d aP2d(gp::OX2d(), aPar->Focal(), Standard_True);
      return T::Place(aPar, Convert_ParabolaToBSplineCurve(aP2d, aU1, aU2));
    }
    if (isKind<typename T::BezierCurve>(aB))
    {
      const HBezier aCopy = HBezier::DownCast(aB->Copy());
      aCopy->Segment(aU1, aU2);
      return Algo::FromBezier(aCopy);
    }
    if (isKind<typename T::BSplineCurve>(aB))
    {
      const HBSpline aCopy = Algo::Copy(HBSpline::DownCast(aB));
      if (T::AdjustsPeriodicTrim && aCopy->IsPeriodic())
      {
        const Standard_Real aUf = aCopy->FirstParameter(), aUl = aCopy->LastParameter();
        ElCLib::AdjustPeriodic(aUf, aUl, Precision::Confusion(), aU1, aU2);
        if (std::abs(aU1 - aUf) <= Precision::Confusion() && std::abs(aU2 - aUl) <= Precision::Confusion())
          aCopy->SetNotPeriodic();
      }
      aCopy->Segment(aU1, aU2);
      return aCopy;
    }
    if (isKind<typename T::OffsetCurve>(aB))
      return approximate(theT);
    Standard_DomainError::Raise("No such curve");
  }

  // A trimmed circle or ellipse; with the parameterisation Convert_RationalC1
  // an arc of 6 or more is converted in two halves, joined within a
  // tolerance that follows the size of the conic.
  template <class Converter, class Conic2d, class HConic>
  static HBSpline arc(const HConic& theConic, const Conic2d& theConic2d, const Standard_Real theSize,
                      const Standard_Real U1, const Standard_Real U2, const Convert_ParameterisationType theParam)
  {
    if (theParam != Convert_RationalC1 || U2 - U1 < 6.0)
      return T::Place(theConic, Converter(theConic2d, U1, U2, theParam));
    const Standard_Real aMid    = (U1 + U2) * 0.5;
    const HBSpline      aFirst  = T::Place(theConic, Converter(theConic2d, U1, aMid, theParam));
    const HBSpline      aSecond = T::Place(theConic, Converter(theConic2d, aMid, U2, theParam));
    HBSpline            aRes;
    if (!T::AddToComposite(aFirst, aSecond, Precision::Confusion() * std::max(1.0, theSize), Standard_True, aRes))
      Standard_ConstructionError::Raise("");
    return aRes;
  }

  static HBSpline approximate(const HCurve& theC)
  {
    if (Precision::IsInfinite(theC->FirstParameter()) || Precision::IsInfinite(theC->LastParameter()))
      Standard_DomainError::Raise("");
    typename T::ApproxCurve anApprox(theC, 1.0e-4, GeomAbs_C2, 16, 14);
    if (!anApprox.HasResult())
      Standard_ConstructionError::Raise("");
    return anApprox.Curve();
  }
};

#endif
