#ifndef gce_MakeCirc2d_HeaderFile
#define gce_MakeCirc2d_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <gce_Maker.hxx>
#include <gce_MakerResult.hxx>
#include <gp_Circ2d.hxx>

class gp_Ax22d;
class gp_Ax2d;
class gp_Pnt2d;

//! Builds a circle of the plane.
class gce_MakeCirc2d : public gce_MakerResult<gce_Maker, gp_Circ2d>
{
public:
  DEFINE_STANDARD_ALLOC

  //! XAxis as X axis, counter-clockwise when Sense is true;
  //! gce_RadiusBelowZero for a negative Radius.
  Standard_EXPORT gce_MakeCirc2d(const gp_Ax2d& XAxis, const Standard_Real Radius,
                                 const Standard_Boolean Sense);

  //! The circle of position Axis; gce_RadiusBelowZero for a negative Radius.
  Standard_EXPORT gce_MakeCirc2d(const gp_Ax22d& Axis, const Standard_Real Radius);

  //! Concentric with Circ, radius |Circ's radius + Dist|.
  Standard_EXPORT gce_MakeCirc2d(const gp_Circ2d& Circ, const Standard_Real Dist);

  //! Concentric with Circ, radius the distance from Point to Circ's centre.
  Standard_EXPORT gce_MakeCirc2d(const gp_Circ2d& Circ, const gp_Pnt2d& Point);

  //! The circle through the three points, P1 at parameter 0, oriented so
  //! that P1, P2, P3 follow one another along it. Three equal points give a
  //! circle of radius 0 at P1; gce_CenterNotFound when the points are
  //! collinear or two of them coincide.
  Standard_EXPORT gce_MakeCirc2d(const gp_Pnt2d& P1, const gp_Pnt2d& P2, const gp_Pnt2d& P3);

  //! Centre Center, X axis along (1, 0), counter-clockwise when Sense is
  //! true; gce_RadiusBelowZero for a negative Radius.
  Standard_EXPORT gce_MakeCirc2d(const gp_Pnt2d& Center, const Standard_Real Radius,
                                 const Standard_Boolean Sense);

  //! Centre Center through Point, X axis along (1, 0), counter-clockwise
  //! when Sense is true.
  Standard_EXPORT gce_MakeCirc2d(const gp_Pnt2d& Center, const gp_Pnt2d& Point,
                                 const Standard_Boolean Sense);
};

#endif
