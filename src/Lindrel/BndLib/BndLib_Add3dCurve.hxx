// Bounding boxes of 3D curves given by adaptors.
//
// Lines and conics use the closed forms of BndLib; Bezier and B-spline
// curves and every other kind are sampled along chords, the samples'
// box being widened by 1.5 times the largest distance between a middle
// sample and its chord.  The box is then enlarged by Tol; what it held
// stays.  A NaN bound, an infinite or NaN Tol, and a curve whose poles,
// weights, knots or frame hold a NaN or an infinity (BndLib_FiniteData)
// raise Standard_ConstructionError "BndLib_Add3dCurve::Add - Non-finite
// data", the box unchanged.
#ifndef BndLib_Add3dCurve_HeaderFile
#define BndLib_Add3dCurve_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <Standard_Real.hxx>

class Adaptor3d_Curve;
class Bnd_Box;

class BndLib_Add3dCurve
{
public:
  DEFINE_STANDARD_ALLOC

  // The curve over its own parameter range.
  Standard_EXPORT static void Add(const Adaptor3d_Curve& C, const Standard_Real Tol, Bnd_Box& B);

  Standard_EXPORT static void Add(const Adaptor3d_Curve& C, const Standard_Real U1, const Standard_Real U2,
                                  const Standard_Real Tol, Bnd_Box& B);
};

#endif
