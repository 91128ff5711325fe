// Walks a curve from U1 to U2 and delivers points whose chords stay close to
// a deflection.  The parametric step is set at every point from the
// curvature (the step whose chord has a sagitta of the deflection); with
// chord control it is then shortened until the middle of the step lies
// within the deflection of its chord.  Points come in batches of at most
// three, computed on demand while the caller iterates:
//
//   for (it.Initialize(C, D, Res, Standard_True); it.More(); it.Next())
//     use(it.Value(), it.Point());
//
// The first point is at the smaller bound, the last exactly at the larger
// one; a plane curve is walked in Z = 0.  The curve is referred to, not
// copied: it must stay alive and unchanged while the object is iterated.
// A deflection or a resolution of 0 or less, an infinite or NaN deflection
// and a NaN bound give no points (not done); a step that does not move the
// parameter (the doubles there lie further apart than the step, or the
// curve gave a NaN) ends the walk, not done, without delivering its last
// batch.
// Value and Point raise StdFail_NotDone on an object never initialised, and
// Standard_OutOfRange past the end of the walk; Next raises
// Standard_OutOfRange when the batch has no further point.
#ifndef CPnts_UniformDeflection_HeaderFile
#define CPnts_UniformDeflection_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <gp_Pnt.hxx>

class Adaptor3d_Curve;
class Adaptor2d_Curve2d;

class CPnts_UniformDeflection
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT CPnts_UniformDeflection();

  Standard_EXPORT CPnts_UniformDeflection(const Adaptor3d_Curve& C, const Standard_Real Deflection,
                                          const Standard_Real Resolution, const Standard_Boolean WithControl);
  Standard_EXPORT CPnts_UniformDeflection(const Adaptor2d_Curve2d& C, const Standard_Real Deflection,
                                          const Standard_Real Resolution, const Standard_Boolean WithControl);
  Standard_EXPORT CPnts_UniformDeflection(const Adaptor3d_Curve& C, const Standard_Real Deflection,
                                          const Standard_Real U1, const Standard_Real U2,
                                          const Standard_Real Resolution, const Standard_Boolean WithControl);
  Standard_EXPORT CPnts_UniformDeflection(const Adaptor2d_Curve2d& C, const Standard_Real Deflection,
                                          const Standard_Real U1, const Standard_Real U2,
                                          const Standard_Real Resolution, const Standard_Boolean WithControl);

  Standard_EXPORT void Initialize(const Adaptor3d_Curve& C, const Standard_Real Deflection,
                                  const Standard_Real Resolution, const Standard_Boolean WithControl);
  Standard_EXPORT void Initialize(const Adaptor2d_Curve2d& C, const Standard_Real Deflection,
                                  const Standard_Real Resolution, const Standard_Boolean WithControl);
  Standard_EXPORT void Initialize(const Adaptor3d_Curve& C, const Standard_Real Deflection,
                                  const Standard_Real U1, const Standard_Real U2, const Standard_Real Resolution,
                                  const Standard_Boolean WithControl);
  Standard_EXPORT void Initialize(const Adaptor2d_Curve2d& C, const Standard_Real Deflection,
                                  const Standard_Real U1, const Standard_Real U2, const Standard_Real Resolution,
                                  const Standard_Boolean WithControl);

  Standard_Boolean IsDone() const noexcept { return myDone; }

  // True while a point is available; computes the next batch when the
  // current one is used up.
  Standard_EXPORT Standard_Boolean More();

  Standard_EXPORT void Next();

  Standard_EXPORT Standard_Real Value() const;

  Standard_EXPORT gp_Pnt Point() const;

private:
  void start(const Standard_Real Deflection, Standard_Real U1, Standard_Real U2, const Standard_Real Resolution,
             const Standard_Boolean WithControl);
  void computeBatch();
  template <class TheCurve>
  void computeBatch(const TheCurve& C);
  template <class TheCurve>
  void controlStep(const TheCurve& C, const gp_Pnt& P0);
  void checkReadable() const;

  Standard_Boolean myDone;
  Standard_Boolean my3D;
  const void*      myCurve;
  Standard_Boolean myFinished;
  // The end point is still to be delivered, alone, in one more batch.
  Standard_Boolean myEndPending;
  Standard_Real    myResolution;
  Standard_Boolean myControl;
  Standard_Integer myCurrent;
  Standard_Integer myCount;
  Standard_Real    myParams[3];
  gp_Pnt           myPoints[3];
  Standard_Real    myMaxStep;
  Standard_Real    myDeflection;
  Standard_Real    myNextParam;
  Standard_Real    myLastParam;
  Standard_Real    myStep;
};

#endif
