/*
 * Declares by macro a sequence of curve handles, giving its node type a name too.
 */
#ifndef TColGeom_SequenceOfCurve_HeaderFile
#define TColGeom_SequenceOfCurve_HeaderFile
#include <TCollection_Sequence.hxx>
#include <Geom_Curve.hxx>
DEFINE_SEQUENCE(TColGeom_SequenceOfCurve, TColGeom_SequenceNodeOfSequenceOfCurve, Handle(Geom_Curve))
#endif
