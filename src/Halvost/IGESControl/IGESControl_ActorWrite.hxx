// The write actor of IGES: it turns a shape (after the shape processing of
// the write) or a curve or surface into an IGES entity, answered in a
// binder.  Shapes go in faces mode (transfer mode 0) or in
// boundary-representation mode (1); any other mode, a model that is not an
// IGES model, a null shape or another kind of start object gives the null
// result.  A curve is written over its whole parameter range, a surface
// over its parametric bounds.
#ifndef IGESControl_ActorWrite_HeaderFile
#define IGESControl_ActorWrite_HeaderFile

#include <Transfer_ActorOfFinderProcess.hxx>

DEFINE_STANDARD_HANDLE(IGESControl_ActorWrite, Transfer_ActorOfFinderProcess)

class IGESControl_ActorWrite : public Transfer_ActorOfFinderProcess
{
public:
  Standard_EXPORT IGESControl_ActorWrite();

  // A shape (null included), or a curve or a surface.
  Standard_EXPORT Standard_Boolean Recognize(const Handle(Transfer_Finder)& theStart) override;

  Standard_EXPORT Handle(Transfer_Binder) Transfer(const Handle(Transfer_Finder)&         theStart,
                                                   const Handle(Transfer_FinderProcess)& theFP) override;

  using Transfer_ActorOfFinderProcess::Transfer;

  DEFINE_STANDARD_RTTI(IGESControl_ActorWrite)
};

#endif
