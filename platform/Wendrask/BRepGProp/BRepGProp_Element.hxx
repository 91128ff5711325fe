// The area element |dS/du ^ dS/dv| of a surface and its primitives along
// u and along v: in closed form on the elementary surfaces, where it
// depends on one parameter only on the swept ones (an extrusion, a
// revolution), span by span between the knot lines by the span rule
// otherwise (from the poles on a B-spline surface).
#ifndef BRepGProp_Element_HeaderFile
#define BRepGProp_Element_HeaderFile

#include <BRepGProp_SpanRule.hxx>
#include <BRepGProp_SplineNet.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <Geom_Surface.hxx>

#include <optional>
#include <vector>

class BRepGProp_Element
{
public:
  DEFINE_STANDARD_ALLOC

  // The relative accuracy of the adaptive rule on a span that no Gauss
  // rule takes (the element vanishing like a root inside or at an end):
  // well below the loops' own, so that their integrals see a smooth
  // primitive.
  static constexpr double RoughTol = 1.0e-13;

  // The element of theS, its spans integrated by theSpans (kept by the
  // caller from face to face).
  Standard_EXPORT BRepGProp_Element(const Handle(Geom_Surface)& theS, BRepGProp_SpanRule* theSpans);

  // Whether the element is constant: the primitive linear in its
  // parameter, the integrands along a polynomial curve polynomials.
  bool IsConstant() const { return myKind == Plane || myKind == Cylinder; }

  // Whether the element has no closed form along either parameter.
  bool IsGeneral() const { return myKind == Other; }

  // Whether the primitive along u (theIsU) or v has a closed form, given
  // one evaluation of the element at most.
  bool IsClosedForm(const bool theIsU) const
  {
    return myKind == Plane || myKind == Cylinder || myKind == Cone || myKind == Sphere || myKind == Torus
        || (myKind == Revolution && theIsU) || (myKind == Extrusion && !theIsU);
  }

  // |dS/du ^ dS/dv| at (u, v).
  double Value(const double theU, const double theV) const
  {
    switch (myKind)
    {
      case Plane:
        return 1.0;
      case Cylinder:
        return myA;
      case Cone:
        return std::abs(myA + theV * myB);
      case Sphere:
        return myA * std::cos(theV);
      case Torus:
        return myB * (myA + myB * std::cos(theV));
      case Revolution:
        return generic(0.0, theV);
      case Extrusion:
        return generic(theU, 0.0);
      default:
        return generic(theU, theV);
    }
  }

  // The integral of the element along u (theIsU) from theFrom to theU at
  // theV, or along v from theFrom to theV at theU, cut at the breaks of
  // Prepare.
  double Primitive(const bool theIsU, const double theFrom, const double theU, const double theV) const
  {
    const double aTo = theIsU ? theU : theV;
    switch (myKind)
    {
      case Plane:
        return aTo - theFrom;
      case Cylinder:
        return myA * (aTo - theFrom);
      case Cone:
        if (theIsU)
          return std::abs(myA + theV * myB) * (theU - theFrom);
        return (coneHalf(theV) - coneHalf(theFrom)) / myB;
      case Sphere:
        return theIsU ? myA * std::cos(theV) * (theU - theFrom) : myA * (std::sin(theV) - std::sin(theFrom));
      case Torus:
        return theIsU ? myB * (myA + myB * std::cos(theV)) * (theU - theFrom)
                      : myB * (myA * (theV - theFrom) + myB * (std::sin(theV) - std::sin(theFrom)));
      case Revolution:
        if (theIsU)
          return generic(0.0, theV) * (theU - theFrom);
        break;
      case Extrusion:
        if (!theIsU)
          return generic(theU, 0.0) * (theV - theFrom);
        break;
      default:
        break;
    }
    return spans(theIsU, theFrom, theU, theV);
  }

  // Forgets the rules of the spans (see BRepGProp_SpanRule::Prepare).
  void Prepare(const std::vector<double>& theUBreaks, const std::vector<double>& theVBreaks, const double theU0,
               const double theU1, const double theV0, const double theV1, const double theMean)
  {
    mySpans->Prepare(theUBreaks, theVBreaks, theU0, theU1, theV0, theV1, theMean);
    myMean = theMean;
  }

  // Whether an adaptive rule inside stopped short of its tolerance since
  // Prepare.
  bool IsShort() const { return mySpans->IsShort(); }

  // The integral of theF from theA to theB along u (theIsU) or v, span by
  // span between the breaks of Prepare (see BRepGProp_SpanRule::Spans).
  template <class F>
  double Spans(const bool theIsU, const double theA, const double theB, const double* theFixed,
               const double theTol, const double theAbs, const F& theF) const
  {
    return mySpans->Spans(theIsU, theA, theB, theFixed, theTol, theAbs, theF);
  }

private:
  // Primitive span by span between the knot lines.
  Standard_EXPORT double spans(const bool theIsU, const double theFrom, const double theU, const double theV) const;

  enum Kind
  {
    Plane,
    Cylinder,
    Cone,
    Sphere,
    Torus,
    Revolution,
    Extrusion,
    Other
  };

  // A primitive of |A + v B| times B.
  double coneHalf(const double theV) const
  {
    const double x = myA + theV * myB;
    return 0.5 * x * std::abs(x);
  }

  double generic(const double theU, const double theV) const
  {
    gp_Pnt aP;
    gp_Vec aDU, aDV;
    if (myKind == Other)
      myAdaptor.D1(theU, theV, aP, aDU, aDV);
    else
      myS->D1(theU, theV, aP, aDU, aDV);
    return aDU.Crossed(aDV).Magnitude();
  }

  Handle(Geom_Surface)               myS;
  GeomAdaptor_Surface                myAdaptor;
  std::optional<BRepGProp_SplineNet> myNet; // of a B-spline surface
  BRepGProp_SpanRule*                mySpans;
  double                             myMean = 0.0;
  Kind                               myKind = Other;
  double                             myA = 0.0, myB = 0.0;
};

#endif
