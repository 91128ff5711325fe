/*
 * Declares a sequence of plane curve handles and names its node type.
 */
#ifndef TColGeom2d_SequenceOfCurve_HeaderFile
#define TColGeom2d_SequenceOfCurve_HeaderFile
#include <TCollection_Sequence.hxx>
#include <Geom2d_Curve.hxx>
DEFINE_SEQUENCE(TColGeom2d_SequenceOfCurve, TColGeom2d_SequenceNodeOfSequenceOfCurve, Handle(Geom2d_Curve))
#endif
