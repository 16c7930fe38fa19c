/*
 * fifo.h --
 *
 *	The singly linked list with head and tail pointers that the event
 *	queue, the idle queue and the async handlers share.  T is any record
 *	with a next field.  A plain struct: safe on frames that Perl may
 *	unwind.
 */
#ifndef ZEL_BINDING_NOTIFIER_FIFO_H
#define ZEL_BINDING_NOTIFIER_FIFO_H

#include <stddef.h>

template <class T>
struct MoxFifo {
    T *head;
    T *tail;

    void Append(T *item)
    {
        item->next = NULL;
        if (head == NULL) {
            head = item;
        } else {
            tail->next = item;
        }
        tail = item;
    }

    /* Takes out item, whose predecessor is prev (null for the head). */
    void Unlink(T *prev, T *item)
    {
        if (prev == NULL) {
            head = item->next;
        } else {
            prev->next = item->next;
        }
        if (tail == item) {
            tail = prev;
        }
    }
};

#endif /* ZEL_BINDING_NOTIFIER_FIFO_H */
