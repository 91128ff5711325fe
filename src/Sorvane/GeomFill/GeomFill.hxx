// Functions of the sweeping package: the ruled surface between two curves,
// and circular sections as B-spline arcs (shape, knots, multiplicities,
// poles and weights with their derivatives along a sweep, smallest weights
// and the 3D tolerance that keeps an angular one).
//
// A circular section's form is a Convert_ParameterisationType: quasi-angular
// (one rational span of degree 6) and polynomial (one span of degree 7) are
// served by their convertors; every other value is the exact rational circle
// of degree 2 with as many spans as keep each within 2 pi / 3.
#ifndef GeomFill_HeaderFile
#define GeomFill_HeaderFile

#include <Convert_ParameterisationType.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <Standard_DefineAlloc.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array1OfVec.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

class GeomFill
{
public:
  DEFINE_STANDARD_ALLOC

  //! The ruled surface between the curves: a plane patch for two trimmed
  //! parallel segments over corresponding ranges, a cylinder or cone for two
  //! coaxial full circles, else a B-spline of degree 1 across them.
  Standard_EXPORT static Handle(Geom_Surface) Surface(const Handle(Geom_Curve)& Curve1,
                                                      const Handle(Geom_Curve)& Curve2);

  //! Shape of a section opening at most MaxAng; refines TypeConv to the
  //! number of spans (1 to 3) for the exact circle.
  Standard_EXPORT static void GetShape(const Standard_Real MaxAng, Standard_Integer& NbPoles,
                                       Standard_Integer& NbKnots, Standard_Integer& Degree,
                                       Convert_ParameterisationType& TypeConv);
  Standard_EXPORT static void Knots(const Convert_ParameterisationType TypeConv, TColStd_Array1OfReal& TKnots);
  Standard_EXPORT static void Mults(const Convert_ParameterisationType TypeConv, TColStd_Array1OfInteger& TMults);

  //! Poles and weights of the arc of radius Ray about Center from P1 to P2;
  //! ns1 and ns2 are the unit directions from the centre to P1 and P2, Nor
  //! the unit normal of the arc's plane (the arc turns about it from ns1 to
  //! ns2).  The arrays are sized from GetShape.
  Standard_EXPORT static void GetCircle(const Convert_ParameterisationType TConv, const gp_Vec& ns1,
                                        const gp_Vec& ns2, const gp_Vec& Nor, const gp_Pnt& Pts1,
                                        const gp_Pnt& Pts2, const Standard_Real Rayon, const gp_Pnt& Center,
                                        TColgp_Array1OfPnt& Poles, TColStd_Array1OfReal& Weigths);

  //! The same with the first derivatives along the sweep; always true.
  Standard_EXPORT static Standard_Boolean GetCircle(
      const Convert_ParameterisationType TConv, const gp_Vec& ns1, const gp_Vec& ns2, const gp_Vec& Dns1,
      const gp_Vec& Dns2, const gp_Vec& Nor, const gp_Vec& DNor, const gp_Pnt& Pts1, const gp_Pnt& Pts2,
      const gp_Vec& tang1, const gp_Vec& tang2, const Standard_Real Rayon, const Standard_Real DRayon,
      const gp_Pnt& Center, const gp_Vec& DCenter, TColgp_Array1OfPnt& Poles, TColgp_Array1OfVec& DPoles,
      TColStd_Array1OfReal& Weigths, TColStd_Array1OfReal& DWeigths);

  //! The same with the second derivatives; always true.
  Standard_EXPORT static Standard_Boolean GetCircle(
      const Convert_ParameterisationType TConv, const gp_Vec& ns1, const gp_Vec& ns2, const gp_Vec& Dns1,
      const gp_Vec& Dns2, const gp_Vec& D2ns1, const gp_Vec& D2ns2, const gp_Vec& Nor, const gp_Vec& DNor,
      const gp_Vec& D2Nor, const gp_Pnt& Pts1, const gp_Pnt& Pts2, const gp_Vec& tang1, const gp_Vec& tang2,
      const gp_Vec& Dtang1, const gp_Vec& Dtang2, const Standard_Real Rayon, const Standard_Real DRayon,
      const Standard_Real D2Rayon, const gp_Pnt& Center, const gp_Vec& DCenter, const gp_Vec& D2Center,
      TColgp_Array1OfPnt& Poles, TColgp_Array1OfVec& DPoles, TColgp_Array1OfVec& D2Poles,
      TColStd_Array1OfReal& Weigths, TColStd_Array1OfReal& DWeigths, TColStd_Array1OfReal& D2Weigths);

  //! The smallest weight of each pole over the arcs opening from MinAng to
  //! MaxAng.
  Standard_EXPORT static void GetMinimalWeights(const Convert_ParameterisationType TConv,
                                                const Standard_Real MinAng, const Standard_Real MaxAng,
                                                TColStd_Array1OfReal& Weigths);

  //! A 3D tolerance on the poles that keeps AngularTol on arcs of radius
  //! Radius opening at least MinAng.
  Standard_EXPORT static Standard_Real GetTolerance(const Convert_ParameterisationType TConv,
                                                    const Standard_Real MinAng, const Standard_Real Radius,
                                                    const Standard_Real AngularTol, const Standard_Real SpatialTol);
};

#endif
