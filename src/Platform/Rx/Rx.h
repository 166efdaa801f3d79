#pragma once

// Our reactive streams: synchronous, single-threaded delivery with exact ordering rules.
#include "Platform/Rx/Disposable.h"
#include "Platform/Rx/Observable.h"
#include "Platform/Rx/Observer.h"
#include "Platform/Rx/Scheduler.h"
#include "Platform/Rx/Subject.h"
#include "Platform/Rx/Unit.h"
