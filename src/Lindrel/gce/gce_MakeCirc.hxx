#ifndef gce_MakeCirc_HeaderFile
#define gce_MakeCirc_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <gce_Maker.hxx>
#include <gce_MakerResult.hxx>
#include <gp_Circ.hxx>

class gp_Ax1;
class gp_Ax2;
class gp_Dir;
class gp_Pln;
class gp_Pnt;

//! Builds a circle of space.
//!
//! Where only a normal is given, the X direction is chosen by zeroing the
//! normal's component of smallest magnitude (Y first, then X, then Z on ties)
//! and swapping the other two with one sign changed: normal +Z gives X = +X,
//! -Z gives -X, +X and +Y give +Z.
class gce_MakeCirc : public gce_MakerResult<gce_Maker, gp_Circ>
{
public:
  DEFINE_STANDARD_ALLOC

  //! The circle of position A2; gce_RadiusBelowZero for a negative Radius.
  Standard_EXPORT gce_MakeCirc(const gp_Ax2& A2, const Standard_Real Radius);

  //! Concentric with Circ, radius Circ's + Dist; gce_RadiusBelowZero when
  //! that is negative.
  Standard_EXPORT gce_MakeCirc(const gp_Circ& Circ, const Standard_Real Dist);

  //! Concentric with Circ, radius the distance from Point to Circ's axis.
  Standard_EXPORT gce_MakeCirc(const gp_Circ& Circ, const gp_Pnt& Point);

  //! The circle through the three points: P1 at parameter 0, P1, P2, P3
  //! counter-clockwise about the normal. gce_CoincidentPoints when two of them
  //! coincide (three equal points give a circle of radius 0 at P1),
  //! gce_AlignedPoints when they are collinear, gce_CenterNotFound when the
  //! centre cannot be computed.
  Standard_EXPORT gce_MakeCirc(const gp_Pnt& P1, const gp_Pnt& P2, const gp_Pnt& P3);

  //! Centre Center, normal Norm; gce_RadiusBelowZero for a negative Radius.
  Standard_EXPORT gce_MakeCirc(const gp_Pnt& Center, const gp_Dir& Norm, const Standard_Real Radius);

  //! Centre Center in the direction of Plane's normal; gce_RadiusBelowZero
  //! for a negative Radius.
  Standard_EXPORT gce_MakeCirc(const gp_Pnt& Center, const gp_Pln& Plane, const Standard_Real Radius);

  //! Centre Center, normal towards AxisPoint; gce_RadiusBelowZero for a
  //! negative Radius, then gce_AxisUndefined when the two points coincide.
  Standard_EXPORT gce_MakeCirc(const gp_Pnt& Center, const gp_Pnt& AxisPoint, const Standard_Real Radius);

  //! Centre the location of Axis, normal its direction; gce_RadiusBelowZero
  //! for a negative Radius.
  Standard_EXPORT gce_MakeCirc(const gp_Ax1& Axis, const Standard_Real Radius);
};

#endif
