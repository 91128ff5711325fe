// The exchange framework's shape-processing hook, called around each
// translation: PrepareForTransfer before it, ProcessShape on the translated
// shape, MergeTransferInfo to record in the transfer process what the
// processing changed.
//
// This container processes nothing: ProcessShape gives its input shape
// back unchanged and leaves the information object null, and the merges
// record nothing.  The names of the resource and sequence parameters are
// accepted for the processing a derived container may do.  A norm or an
// application installs its own container with XSAlgo::SetAlgoContainer.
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
  // before the translation.
  Standard_EXPORT virtual void MergeTransferInfo(const Handle(Transfer_TransientProcess)& theProcess,
                                                 const Handle(Standard_Transient)&        theInfo,
                                                 const Standard_Integer                   theStartItem = 0) const;
  // Write side.
  Standard_EXPORT virtual void MergeTransferInfo(const Handle(Transfer_FinderProcess)& theProcess,
                                                 const Handle(Standard_Transient)&     theInfo) const;

  DEFINE_STANDARD_RTTI(XSAlgo_AlgoContainer)
};

#endif
