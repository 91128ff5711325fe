// Bounding boxes of elementary curves and surfaces.
//
// Every Add grows the given box so that it contains the geometry, whole or
// restricted to a parameter range, then enlarges it by Tol.  What the box
// already held stays.  Circular and elliptic arcs are bounded by a polygon
// circumscribing the arc; infinite parameter ends open the sides of the box
// that the geometry runs to.
//
// A line, parabola or hyperbola whose two ends are infinite on the same
// side, and a cylinder or cone whose two V ends are, raise Standard_Failure
// "BndLib::bad parameter" before anything is added.
#ifndef BndLib_HeaderFile
#define BndLib_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <Standard_Real.hxx>

class Bnd_Box;
class Bnd_Box2d;
class gp_Lin;
class gp_Lin2d;
class gp_Circ;
class gp_Circ2d;
class gp_Elips;
class gp_Elips2d;
class gp_Parab;
class gp_Parab2d;
class gp_Hypr;
class gp_Hypr2d;
class gp_Cylinder;
class gp_Cone;
class gp_Sphere;
class gp_Torus;

class BndLib
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT static void Add(const gp_Lin& L, const Standard_Real U1, const Standard_Real U2,
                                  const Standard_Real Tol, Bnd_Box& B);
  Standard_EXPORT static void Add(const gp_Lin2d& L, const Standard_Real U1, const Standard_Real U2,
                                  const Standard_Real Tol, Bnd_Box2d& B);

  Standard_EXPORT static void Add(const gp_Circ& C, const Standard_Real Tol, Bnd_Box& B);
  Standard_EXPORT static void Add(const gp_Circ& C, const Standard_Real U1, const Standard_Real U2,
                                  const Standard_Real Tol, Bnd_Box& B);
  Standard_EXPORT static void Add(const gp_Circ2d& C, const Standard_Real Tol, Bnd_Box2d& B);
  Standard_EXPORT static void Add(const gp_Circ2d& C, const Standard_Real U1, const Standard_Real U2,
                                  const Standard_Real Tol, Bnd_Box2d& B);

  Standard_EXPORT static void Add(const gp_Elips& C, const Standard_Real Tol, Bnd_Box& B);
  Standard_EXPORT static void Add(const gp_Elips& C, const Standard_Real U1, const Standard_Real U2,
                                  const Standard_Real Tol, Bnd_Box& B);
  Standard_EXPORT static void Add(const gp_Elips2d& C, const Standard_Real Tol, Bnd_Box2d& B);
  Standard_EXPORT static void Add(const gp_Elips2d& C, const Standard_Real U1, const Standard_Real U2,
                                  const Standard_Real Tol, Bnd_Box2d& B);

  Standard_EXPORT static void Add(const gp_Parab& P, const Standard_Real U1, const Standard_Real U2,
                                  const Standard_Real Tol, Bnd_Box& B);
  Standard_EXPORT static void Add(const gp_Parab2d& P, const Standard_Real U1, const Standard_Real U2,
                                  const Standard_Real Tol, Bnd_Box2d& B);

  Standard_EXPORT static void Add(const gp_Hypr& H, const Standard_Real U1, const Standard_Real U2,
                                  const Standard_Real Tol, Bnd_Box& B);
  Standard_EXPORT static void Add(const gp_Hypr2d& H, const Standard_Real U1, const Standard_Real U2,
                                  const Standard_Real Tol, Bnd_Box2d& B);

  // U from 0 to 2 Pi.
  Standard_EXPORT static void Add(const gp_Cylinder& S, const Standard_Real VMin, const Standard_Real VMax,
                                  const Standard_Real Tol, Bnd_Box& B);
  Standard_EXPORT static void Add(const gp_Cylinder& S, const Standard_Real UMin, const Standard_Real UMax,
                                  const Standard_Real VMin, const Standard_Real VMax, const Standard_Real Tol,
                                  Bnd_Box& B);

  // U from 0 to 2 Pi.
  Standard_EXPORT static void Add(const gp_Cone& S, const Standard_Real VMin, const Standard_Real VMax,
                                  const Standard_Real Tol, Bnd_Box& B);
  Standard_EXPORT static void Add(const gp_Cone& S, const Standard_Real UMin, const Standard_Real UMax,
                                  const Standard_Real VMin, const Standard_Real VMax, const Standard_Real Tol,
                                  Bnd_Box& B);

  Standard_EXPORT static void Add(const gp_Sphere& S, const Standard_Real Tol, Bnd_Box& B);
  Standard_EXPORT static void Add(const gp_Sphere& S, const Standard_Real UMin, const Standard_Real UMax,
                                  const Standard_Real VMin, const Standard_Real VMax, const Standard_Real Tol,
                                  Bnd_Box& B);

  Standard_EXPORT static void Add(const gp_Torus& S, const Standard_Real Tol, Bnd_Box& B);
  Standard_EXPORT static void Add(const gp_Torus& S, const Standard_Real UMin, const Standard_Real UMax,
                                  const Standard_Real VMin, const Standard_Real VMax, const Standard_Real Tol,
                                  Bnd_Box& B);
};

#endif
