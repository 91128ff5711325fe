// The exchange framework's shape-processing hook, called around each
// translation: PrepareForTransfer before it, ProcessShape on the translated
// shape, MergeTransferInfo to record in the transfer process what the
// processing reported.
//
// ProcessShape(shape, prec, maxTol, resourceParam, sequenceParam, info,
// progress) runs a sequence of shape-processing operators (ShapeProcess) on
// a shape that holds faces; other shapes are given back as they are, the
// information object left null.  The two names are those of static
// parameters whose values are the resource's name and the sequence's name
// (a name that is not a static parameter is taken as the value itself).
// The resource is the file of that name in the directory that the static
// parameter "xstep.resource.dir" names (the name itself when it holds a
// '/').  The operators work in place: the shape given back is the shape
// given, its sub-shapes changed.  The information object is the run's
// ShapeProcess_Context, with the warnings recorded against sub-shapes; a
// resource that cannot be read, a sequence it does not hold or an operator
// unknown to the library leaves the shape as it is, with a warning against
// the whole shape.
//
// MergeTransferInfo (read side) records each warning of the information
// object against the start entity, among those mapped after theStartItem
// (and the start of the translation, mapped ahead of it), whose shape
// result is the warned sub-shape (its location aside), or else the last of
// them whose result holds it, or else the last of them.  The write side
// records nothing.  A norm or an application installs its own container with
// XSAlgo::SetAlgoContainer.
#ifndef XSAlgo_AlgoContainer_HeaderFile
#define XSAlgo_AlgoContainer_HeaderFile

#include <MMgt_TShared.hxx>
#include <Message_ProgressIndicator.hxx>
#include <TopoDS_Shape.hxx>
#include <Transfer_FinderProcess.hxx>
#include <Transfer_TransientProcess.hxx>

DEFINE_STANDARD_HANDLE(XSAlgo_AlgoContainer, MMgt_TShared)

class XSAlgo_AlgoContainer : public MMgt_TShared
{
public:
  XSAlgo_AlgoContainer() = default;

  Standard_EXPORT virtual void PrepareForTransfer() const;

  Standard_EXPORT virtual TopoDS_Shape ProcessShape(const TopoDS_Shape&                      theShape,
                                                    const Standard_Real                      thePrec,
                                                    const Standard_Real                      theMaxTol,
                                                    const Standard_CString                   theResourceName,
                                                    const Standard_CString                   theSequenceName,
                                                    Handle(Standard_Transient)&              theInfo,
                                                    const Handle(Message_ProgressIndicator)& theProgress) const;

  // Read side: theStartItem is the number of items mapped in the process
  // before the translation; theStart, when given and mapped among those
  // (ahead of its translation), counts as the first item mapped after.
  Standard_EXPORT virtual void MergeTransferInfo(const Handle(Transfer_TransientProcess)& theProcess,
                                                 const Handle(Standard_Transient)&        theInfo,
                                                 const Standard_Integer                   theStartItem = 0,
                                                 const Handle(Standard_Transient)&        theStart = nullptr) const;
  // Write side.
  Standard_EXPORT virtual void MergeTransferInfo(const Handle(Transfer_FinderProcess)& theProcess,
                                                 const Handle(Standard_Transient)&     theInfo) const;

  DEFINE_STANDARD_RTTI(XSAlgo_AlgoContainer)
};

#endif
